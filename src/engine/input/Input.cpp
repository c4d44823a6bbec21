/*
 * Turns the events queued since the last frame into this frame's input state, giving each one to
 * `offer` on the way.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::beginFrame(bool (*offer)(const InputEvent&)) {
    current.clear();
    // Leaves `queued` empty, so an event added during the loop waits for the next frame.
    current.swap(queued);
    pressedKeys.reset();
    for (const InputEvent& event : current) {
        // Applied first, so `offer` runs with the pointer already where the event put it. A key
        // press that `offer` answers with true is kept out of `pressedKeys`.
        apply(event);
        if (!offer(event) && event.kind == InputEvent::Kind::KeyDown) {
            pressedKeys.set(static_cast<std::size_t>(event.key));
        }
    }
}

bool Input::happened(InputEvent::Kind kind) const {
    return std::ranges::find(current, kind, &InputEvent::kind) != current.end();
}

void Input::apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case PointerDown:
    case PointerUp:
        // A press and release within one frame leave this false; `happened` still finds both.
        pointerHeld = event.kind == PointerDown;
        position = event.position;
        break;
    case PointerMove:
    case Wheel:
        position = event.position;
        break;
    case KeyDown:
    case KeyUp:
    case KeyRepeat:
    case Text:
        break;
    }
}

} // namespace engine
