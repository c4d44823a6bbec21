/*
 * Moves a target to random offsets round a stored position, frame by frame in timed bursts, until
 * it is stopped or the target is gone.
 */
#include "presentation/glue/Vibrate.h"

#include "engine/base/Random.h"

void Vibrate::describe(engine::Type<Vibrate>& type) {
    type.field("target", &Vibrate::target);
    type.field("loopTime", &Vibrate::loopTime);
    type.field("timeBetweenLoops", &Vibrate::timeBetweenLoops);
    type.field("vibrationMagnitude", &Vibrate::vibrationMagnitude);
    type.method("StartAnimation", &Vibrate::StartAnimation);
    type.method("StopAnimation", &Vibrate::StopAnimation);
}

void Vibrate::StartAnimation() {
    // Stopping first ends a running routine and, on the first start, stores the base position.
    // Clearing `firstTime` before this would leave the base at zero.
    StopAnimation();
    firstTime = false;
    start(jitter());
}

void Vibrate::StopAnimation() {
    stopRoutines();
    if (firstTime && target) {
        baseLocalPosition = target->localPosition();
    }
    place(engine::Vec2(0));
}

engine::Routine Vibrate::jitter() {
    while (target) {
        for (float elapsed = 0; elapsed < loopTime; elapsed += engine::time::delta()) {
            // The offset is added to the stored base and not to the current position, so the
            // jitter cannot drift.
            place(engine::random::insideUnitCircle() * vibrationMagnitude);
            co_await engine::nextFrame();
        }
        co_await engine::seconds(timeBetweenLoops);
    }
}

void Vibrate::place(engine::Vec2 offset) {
    if (target) {
        target->setLocalPosition({baseLocalPosition + offset, 0});
    }
}
