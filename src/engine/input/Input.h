#pragma once

#include "engine/base/Services.h"
#include "engine/input/InputEvent.h"

#include <bitset>
#include <span>
#include <vector>

namespace engine {

/// The pointer and the keys as they stand in this frame. Positions are screen pixels, y up.
class Input {
public:
    /// Queues an event for the next frame.
    void push(InputEvent event) { queued.push_back(std::move(event)); }

    /// All of this frame's events, in order.
    std::span<const InputEvent> events() const { return current; }

    Vec2 pointerPosition() const { return position; }
    bool isPointerHeld() const { return pointerHeld; }
    /// After a quick tap, both are true in the same frame.
    bool wasPointerPressed() const { return happened(InputEvent::Kind::PointerDown); }
    bool wasPointerReleased() const { return happened(InputEvent::Kind::PointerUp); }

    /// The key went down in this frame, and neither a button nor a text field took it.
    bool wasPressed(Key key) const { return pressedKeys[static_cast<std::size_t>(key)]; }

    /// Takes in the queued events. Each goes to `offer` once the state includes it; that answers whether the
    /// interface used it up. Only the engine calls this.
    void beginFrame(bool (*offer)(const InputEvent&));

private:
    bool happened(InputEvent::Kind kind) const;
    void apply(const InputEvent& event);

    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    Vec2 position{-1};
    bool pointerHeld = false;
    std::bitset<64> pressedKeys;
};

inline Input& input() {
    return service<Input>();
}

} // namespace engine
