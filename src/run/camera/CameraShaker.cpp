/*
 * Offsets an object at random each frame while a shared jolt lasts. ShakeCamera overwrites that
 * jolt, and onFrame counts it down and applies it.
 */
#include "run/camera/CameraShaker.h"

#include "engine/base/Random.h"
#include "engine/base/Services.h"

namespace {

struct Jolt {
    engine::Vec2 strength{0};
    float secondsLeft = 0;
};

} // namespace

void CameraShaker::ShakeCamera(engine::Vec2 shakeStrength, float shakeDuration) {
    engine::service<Jolt>() = {shakeStrength, shakeDuration};
}

void CameraShaker::onCreate() {
    originalPosition = object().localPosition();
    // Drops any jolt left over from before this shaker existed.
    engine::service<Jolt>() = {};
}

void CameraShaker::onFrame() {
    using engine::random::range;
    Jolt& jolt = engine::service<Jolt>();
    if (jolt.secondsLeft > 0) {
        jolt.secondsLeft -= engine::time::delta();
    }
    // Tested again after the countdown, so the frame that uses up the time already goes back to
    // rest.
    if (jolt.secondsLeft > 0) {
        const engine::Vec2 reach = jolt.strength;
        object().setLocalPosition(originalPosition +
                                  engine::Vec3{range(-reach.x, reach.x), range(-reach.y, reach.y), 0});
        // Lets the resting position be written once after a jolt, not in every idle frame.
        isDisplaced = true;
    } else if (std::exchange(isDisplaced, false)) {
        object().setLocalPosition(originalPosition);
    }
}
