#pragma once

#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"

#include <string_view>

// A component hears the player by deriving from some of these. An event goes to the nearest object, from the
// graphic that was hit upwards, that has an enabled handler for it, and there to all such handlers.

namespace engine {

class Object;

/// Where the pointer is, in screen pixels.
struct PointerEvent {
    Vec2 position{0};
    /// Where the latest press began.
    Vec2 pressPosition{0};
    /// The object of the graphic under the pointer, if any.
    Ref<Object> hit;
};

/// Hears presses. Every press ends in one `onPointerUp`, wherever the pointer is by then, and even if the
/// object has been deactivated meanwhile.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

/// Hears a press and release on the same object that did not turn into a drag.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

/// Hears the pointer come over, and leave, the object or anything below it.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
};

/// Hears a press that has moved further than a tap would. That ends the press for any other object.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A press has begun on the object or below it.
    virtual void onMayDrag() {}
    /// False leaves a drag in that direction to the objects above.
    virtual bool takesDrag(Vec2 /*movement*/) const { return true; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

/// Hears the mouse wheel.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void onWheel(Vec2 notches) = 0;
};

/// Hears its own object become, and cease to be, the selected one.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() {}
    virtual void onDeselect() {}
};

/// Takes the keyboard, from buttons and from the game, while its own object is selected.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    /// A key went down, or repeats.
    virtual void onKey(Key key) = 0;
    virtual void onText(std::string_view text) = 0;
};

} // namespace engine
