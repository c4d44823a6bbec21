/*
 * Follows one touch at a time from press to release and posts it as a tap or a swipe. Pointer
 * events and the `ScreenClick` methods both lead to `beginGesture` and `endGesture`, and
 * `nowOnScreen` pairs them: a press during a touch is ignored, and so is a release after `onFrame`
 * has ended the touch early. `moveBetween` then settles the move, by distance first and by the pie
 * of `anglesOnScreen` second.
 */
#include "run/input/DragInputCollector.h"

#include "core/boot/BuildKind.h"
#include "core/notifications/NotificationServer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "run/control/GameplayControl.h"
#include "run/input/MoveNotifications.h"
#include "run/input/SwipeTuner.h"
#include "ui_framework/PLSR.h"

#include <cmath>

namespace {

/// By `InputSide`.
constexpr std::string_view movesBySide[] = {moves::tap, moves::left, moves::right, moves::up, moves::down};

// Folds an angle into the turn that starts at 0: -90 gives -90 - 360 * -1 = 270.
float withinOneTurn(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

bool sliceHolds(engine::Vec2 offset, float sliceRotation, float sliceSize) {
    const float signedAngle = engine::degrees(std::atan2(offset.y, offset.x));
    const float angle = withinOneTurn(signedAngle);
    const float start = withinOneTurn(sliceRotation);
    const float end = withinOneTurn(sliceRotation + sliceSize);
    // A slice across the zero line has its end below its start: one from 300 that is 90 wide ends
    // at 30, and holds 350 and 10 but not 40.
    const bool holds = start <= end ? angle >= start && angle <= end : angle >= start || angle <= end;

    ZDebug::Log("Step 1: Point relative to circle's center: ({}, {})", offset.x, offset.y);
    ZDebug::Log("Step 2: Position angle in degrees (pre-correction): {}", signedAngle);
    ZDebug::Log("Step 3: Corrected position angle: {}", angle);
    ZDebug::Log("Step 4: Pie slice starts at {} and ends at {}", start, end);
    ZDebug::Log("Step 5: Is the position within the slice? {}", holds);
    return holds;
}

} // namespace

void DragInputCollector::AngleDefinition::describe(engine::Type<AngleDefinition>& type) {
    type.field("angle", &AngleDefinition::angle);
    type.field("inputResult", &AngleDefinition::inputResult);
}

void DragInputCollector::describe(engine::Type<DragInputCollector>& type) {
    type.field("detectionSurface", &DragInputCollector::detectionSurface);
    type.field("swipeThreshold", &DragInputCollector::swipeThreshold);
    type.field("checkOutMargin", &DragInputCollector::checkOutMargin);
    type.field("swipeAngle", &DragInputCollector::swipeAngle);
    type.field("anglesOnScreen", &DragInputCollector::anglesOnScreen);
    type.field("debugOverlay", &DragInputCollector::debugOverlay);
    type.method("ScreenClickEntered", &DragInputCollector::ScreenClickEntered);
    type.method("ScreenClickExited", &DragInputCollector::ScreenClickExited);
}

void DragInputCollector::onCreate() {
    if (isDevelopmentBuild() && debugOverlay) {
        NotificationServer::addObserver(*this, "ToggleControlsDebug", &DragInputCollector::toggleOverlay);
    }
}

void DragInputCollector::toggleOverlay() {
    // The first call makes the overlay and hands it this collector; later calls only show or hide
    // it.
    if (overlay) {
        overlay->setActive(!overlay->isActiveSelf());
    } else {
        overlay = engine::instantiate(*debugOverlay);
        overlay->get<SwipeTuner>()->tune(*this);
    }
}

bool DragInputCollector::inputEnabled() const {
    return detectionSurface->isEnabled();
}

void DragInputCollector::enableInput(bool enabled) {
    detectionSurface->setEnabled(enabled);
}

void DragInputCollector::onPointerDown(const engine::PointerEvent& event) {
    if (!nowOnScreen) {
        PLSR::Send("TapEnter");
        beginGesture(event.position);
    }
}

void DragInputCollector::onPointerUp(const engine::PointerEvent& event) {
    if (nowOnScreen) {
        PLSR::Send("TapExit");
        endGesture(event.position);
    }
}

void DragInputCollector::ScreenClickEntered() {
    if (!nowOnScreen) {
        beginGesture(engine::input().pointerPosition());
    }
}

void DragInputCollector::ScreenClickExited() {
    if (nowOnScreen) {
        endGesture(engine::input().pointerPosition());
    }
}

void DragInputCollector::onFrame() {
    if (!nowOnScreen || !inputEnabled() || GameplayControl::instance()->InCutscene) {
        return;
    }
    const engine::Vec2 pointer = engine::input().pointerPosition();
    currentPos = pointer / engine::screen::size();
    // `endGesture` still measures against `swipeThreshold`, so a margin below that threshold can
    // end a drag as a tap: with 0.03 and 0.05, a drag of 0.04 is one.
    if (glm::distance(startPos, currentPos) > checkOutMargin) {
        endGesture(pointer);
    }
}

void DragInputCollector::beginGesture(engine::Vec2 screenPoint) {
    nowOnScreen = true;
    startPos = currentPos = screenPoint / engine::screen::size();
    NotificationServer::postNotification(moves::startTap);
}

void DragInputCollector::endGesture(engine::Vec2 screenPoint) {
    // Cleared even while input is off, or the next press would be ignored. Only the move is
    // withheld then; `beginGesture` posts its start regardless.
    nowOnScreen = false;
    currentPos = screenPoint / engine::screen::size();
    if (inputEnabled()) {
        NotificationServer::postNotification(moveBetween(startPos, currentPos));
    }
}

std::string_view DragInputCollector::moveBetween(engine::Vec2 start, engine::Vec2 end) const {
    const bool isSwipe = glm::distance(start, end) > swipeThreshold;
    const InputSide side = isSwipe ? sideOfSwipe(start, end) : InputSide::NoSide;
    return movesBySide[static_cast<int>(side)];
}

DragInputCollector::InputSide DragInputCollector::sideOfSwipe(engine::Vec2 start, engine::Vec2 end) const {
    // Back to pixels, since fractions skew the angle on a screen that is not square. On 1000 by
    // 2000, an offset of (0.1, 0.1) becomes (100, 200), which is about 63 degrees and not 45.
    const engine::Vec2 offset = (end - start) * engine::screen::size();
    float rotation = swipeAngle;
    // Each slice starts where the one before it ended: from 55, a first slice of 70 puts the
    // second at 125. On a shared edge the earlier slice wins.
    for (const AngleDefinition& slice : anglesOnScreen) {
        if (sliceHolds(offset, rotation, slice.angle)) {
            return slice.inputResult;
        }
        rotation += slice.angle;
    }
    // No slice holds the direction, so `moveBetween` reports the swipe as a tap.
    return InputSide::NoSide;
}
