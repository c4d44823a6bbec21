#pragma once

#include "engine/base/Services.h"
#include "engine/ui/Handlers.h"

namespace engine {

/// Turns input events into calls of the handlers in the interface.
class Dispatcher {
public:
    /// While disabled, nothing new is pressed, hovered or typed into. A press under way ends without a click.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable) { enabled = enable; }

    bool isPointerOverInterface() const;

    /// True when the event was a key that the interface used up.
    bool dispatch(const InputEvent& event);

private:
    void movePointer(Vec2 position);
    void updateHover();
    void press();
    void drag();
    void beginDragIfDue();
    void release();
    void cancelPress();
    bool handleKeyboard(const InputEvent& event);

    bool enabled = true;
    PointerEvent pointer;
    Ref<Object> pressed;
    /// Where the press went down, while it may still become a drag.
    Ref<Object> dragSource;
    Ref<Object> dragged;
    /// The hit object and those above it.
    std::vector<Ref<Object>> hovered;
};

inline Dispatcher& dispatcher() {
    return service<Dispatcher>();
}

} // namespace engine
