/*
 * Turns pointer, wheel and key events into handler calls. Pointer events first pass through
 * `movePointer`, which finds the object under the pointer, updates the hovering and advances a
 * drag; pressing and releasing then act on that hit. A press fills `pressed` and `dragSource`,
 * enough movement may turn it into `dragged`, and a release clicks only if no drag is under way.
 * Handlers may destroy objects, so those kept between calls are held as `Ref`.
 */
#include "engine/ui/Dispatcher.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Delivery.h"
#include "engine/ui/HitTest.h"

namespace engine {
namespace {

/// How far a press may wander and still be a tap, as a share of the screen's height.
constexpr float tapTolerance = 0.011f;

bool refusesInput(const Object* object) {
    const auto* control = object ? runningComponent<Selectable>(*object) : nullptr;
    return control && !control->acceptsInput();
}

Object* nearestTakingDrag(Object* start, Vec2 movement) {
    Object* found = nearestWith<DragHandler>(start);
    // A handler that declines this movement leaves it to the next one further out.
    while (found && (refusesInput(found) || !runningComponent<DragHandler>(*found)->takesDrag(movement))) {
        found = nearestWith<DragHandler>(found->parent());
    }
    return found;
}

bool pressButtonWith(Key key) {
    const Button* button = frontTappableButton([key](const Button& each) { return each.answersTo(key); });
    if (button) {
        // Every click handler hears it, so that a key sounds like a tap.
        const Vec2 point = findTapPoint(button->object()).value_or(Vec2(0));
        deliver(button->object(), &ClickHandler::onPointerClick,
                PointerEvent{point, point, button->object()});
    }
    // Only compares the pointer, since the click may have destroyed the button.
    return button != nullptr;
}

} // namespace

bool Dispatcher::isPointerOverInterface() const {
    return objectAt(input().pointerPosition()) != nullptr;
}

bool Dispatcher::dispatch(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case PointerDown:
        // The window may have lost the release of the last press.
        cancelPress();
        movePointer(event.position);
        press();
        return false;
    case PointerMove:
        movePointer(event.position);
        return false;
    case PointerUp:
        movePointer(event.position);
        release();
        return false;
    case Wheel:
        movePointer(event.position);
        deliver(nearestWith<WheelHandler>(pointer.hit), &WheelHandler::onWheel, event.notches);
        return false;
    default:
        return enabled && handleKeyboard(event);
    }
}

void Dispatcher::movePointer(Vec2 position) {
    const bool moved = std::exchange(pointer.position, position) != position;
    // Looked up even when the position is unchanged, because the interface may have moved under a
    // resting pointer.
    pointer.hit = enabled ? objectAt(position) : nullptr;
    updateHover();
    if (moved) {
        // Runs before `drag`, so the movement that starts a drag is also delivered as its first
        // `onDrag`.
        beginDragIfDue();
        drag();
    }
}

void Dispatcher::updateHover() {
    // Exits are sent before enters. When the pointer goes from one child of a panel to another,
    // the first child is left and the second entered, while the panel hears nothing.
    std::erase_if(hovered, [this](const Ref<Object>& object) {
        const bool left = !object || !pointer.hit || !pointer.hit->isInside(*object);
        if (left) {
            deliver(object, &HoverHandler::onPointerExit, pointer);
        }
        return left;
    });
    // Held as a `Ref` because a handler may destroy the object, which ends the climb.
    for (Ref<Object> object = pointer.hit; object; object = object ? object->parent() : nullptr) {
        if (std::ranges::find(hovered, object.get(), &Ref<Object>::get) == hovered.end()) {
            hovered.push_back(object);
            deliver(object, &HoverHandler::onPointerEnter, pointer);
        }
    }
}

void Dispatcher::press() {
    if (!enabled) {
        return;
    }
    pointer.pressPosition = pointer.position;
    dragSource = pointer.hit;
    pressed = pressReceiverOf(pointer.hit);

    Object* control = nearestWith<Selectable>(pointer.hit);
    // A press on empty space, or on a control that refuses input, clears the selection.
    setSelectedObject(refusesInput(control) ? nullptr : control);
    deliver(nearestWith<DragHandler>(pointer.hit), &DragHandler::onMayDrag);
    deliver(pressed, &PressHandler::onPointerDown, pointer);
}

void Dispatcher::beginDragIfDue() {
    const Vec2 movement = pointer.position - pointer.pressPosition;
    // On a screen 1000 pixels high, a press must wander 11 pixels before it can become a drag.
    if (!enabled || glm::length(movement) < tapTolerance * screen::size().y) {
        return;
    }
    // `dragSource` is empty without a press and once a drag has begun, so neither case starts
    // another. If nobody takes the movement it stays set, and the press may still become a drag or
    // a click.
    if (const Ref<Object> taker = nearestTakingDrag(dragSource, movement)) {
        dragSource = nullptr;
        dragged = taker;
        // A taker that is also the pressed object stays pressed during the drag; any other pressed
        // object is released without a click.
        if (pressed.get() != taker.get()) {
            deliver(std::exchange(pressed, nullptr), &PressHandler::onPointerUp, pointer);
        }
        deliver(dragged, &DragHandler::onBeginDrag, pointer);
    }
}

void Dispatcher::drag() {
    if (dragged && !dragged->isActive()) {
        cancelPress();
    }
    deliver(dragged, &DragHandler::onDrag, pointer);
}

void Dispatcher::release() {
    // Decided before `cancelPress` empties both fields. The pointer must be over the same receiver
    // as when it went down.
    const Ref<Object> clicked = !dragged && pressReceiverOf(pointer.hit) == pressed ? pressed : nullptr;
    cancelPress();
    // The release was delivered just before, and its handler may have destroyed or deactivated the
    // object.
    if (clicked && clicked->isActive()) {
        deliver(clicked, &ClickHandler::onPointerClick, pointer);
    }
}

void Dispatcher::cancelPress() {
    dragSource = nullptr;
    // Each field is emptied before its handler runs, so a handler that causes another cancel does
    // not get a second call.
    deliver(std::exchange(pressed, nullptr), &PressHandler::onPointerUp, pointer);
    deliver(std::exchange(dragged, nullptr), &DragHandler::onEndDrag, pointer);
}

bool Dispatcher::handleKeyboard(const InputEvent& event) {
    using enum InputEvent::Kind;
    Object* selected = selectedObject();
    if (!selected || !runningComponent<KeyboardHandler>(*selected) || refusesInput(selected)) {
        // With no selected object ready for typing, a key going down may click a button; text and
        // key releases are left unused.
        return event.kind == KeyDown && pressButtonWith(event.key);
    }
    if (event.kind == Text) {
        deliver(selected, &KeyboardHandler::onText, event.text);
    } else if (event.kind != KeyUp) {
        deliver(selected, &KeyboardHandler::onKey, event.key);
    }
    // A key release counts as used too, though the handler is not told of it.
    return true;
}

} // namespace engine
