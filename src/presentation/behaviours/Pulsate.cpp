/*
 * Plays a scale curve on an object, one sample per frame. A playing frame writes the scale for the
 * present place on the curve and then advances that place, so the first frame shows the place as
 * it was set. Stopping keeps the place, and only a restart takes it back to 0.
 */
#include "presentation/behaviours/Pulsate.h"

#include "services/device/DeviceInfo.h"

#include <cmath>

void Pulsate::describe(engine::Type<Pulsate>& type) {
    type.field("scaleMagnitude", &Pulsate::scaleMagnitude);
    type.field("lerpValue", &Pulsate::lerpValue);
    type.field("speed", &Pulsate::speed);
    type.field("pulsateOnStart", &Pulsate::pulsateOnStart);
    type.field("isLooping", &Pulsate::isLooping);
    type.field("relativeScale", &Pulsate::relativeScale);
    type.method("startAnimation", &Pulsate::startAnimation);
    type.method("stopAnimation", &Pulsate::stopAnimation);
    type.method("restartAnimation", &Pulsate::restartAnimation);
    type.method("resetBaseScale", &Pulsate::resetBaseScale);
}

void Pulsate::stopAnimation() {
    doPlayAnimation = false;
    object().setLocalScale(engine::Vec3(1));
}

void Pulsate::restartAnimation() {
    lerpValue = 0;
    startAnimation();
}

void Pulsate::onFrame() {
    if (DeviceInfo::isLowQuality()) {
        setEnabled(false);
        return;
    }
    if (!doPlayAnimation) {
        return;
    }
    // Taken before the first pulse is written, so the base is the object's unpulsed scale. It is
    // then kept through stops and restarts until resetBaseScale is called.
    if (!theScale) {
        resetBaseScale();
    }
    object().setLocalScale((relativeScale ? *theScale : engine::Vec3(1)) * scaleMagnitude(lerpValue));
    lerpValue += engine::time::delta() * speed;
    // The remainder keeps the overshoot, so the rhythm holds: with an end time of 2, a place of
    // 2.1 becomes 0.1. An end time of 0 has no remainder to take, hence the check.
    if (isLooping && scaleMagnitude.endTime() > 0) {
        lerpValue = std::fmod(lerpValue, scaleMagnitude.endTime());
    }
}
