/*
 * Keeps objects in gentle motion by floating, rocking, spinning, flapping or bobbing them. Each
 * component computes a pose or a turn in onFrame, advancing by the frame's time, and writes it to
 * its object. VXFloaty builds on VXFloatyNoRotation and shares its phase, so its overrides call
 * the base first. Starting poses are stored on the first frame, before any motion changes them.
 */
#include "presentation/behaviours/IdleMotions.h"

#include "core/math/SinCosLUT.h"
#include "engine/base/Random.h"
#include "services/device/DeviceInfo.h"

#include <cmath>

using engine::Vec3;

namespace {

/// Within a tenth of `value`.
float tweaked(float value) {
    // A value of 2 becomes something from 1.8 to 2.2, and the sign is kept.
    return value * engine::random::range(0.9f, 1.1f);
}

// Each axis gets its own random factor, so the proportions between the axes shift a little too.
Vec3 tweaked(Vec3 value) {
    return {tweaked(value.x), tweaked(value.y), tweaked(value.z)};
}

// Rodrigues' formula, applied to the three basis vectors, which together make up the rotation. The
// angle is in degrees, and the axis must have length 1 or the result is skewed. About (0, 0, 1) by
// 90, (1, 0, 0) turns to (0, 1, 0).
engine::Affine rotationAbout(Vec3 unitAxis, float angle) {
    const float sine = std::sin(engine::radians(angle));
    const float cosine = std::cos(engine::radians(angle));
    const auto turned = [&](Vec3 direction) {
        return direction * cosine + glm::cross(unitAxis, direction) * sine +
               unitAxis * glm::dot(unitAxis, direction) * (1 - cosine);
    };
    return {turned({1, 0, 0}), turned({0, 1, 0}), turned({0, 0, 1})};
}

} // namespace

void VXFloatyNoRotation::describe(engine::Type<VXFloatyNoRotation>& type) {
    type.field("speed", &VXFloatyNoRotation::speed);
    type.field("magnitude", &VXFloatyNoRotation::magnitude);
    type.field("phase", &VXFloatyNoRotation::phase);
    type.field("randomTweakage", &VXFloatyNoRotation::randomTweakage);
    type.field("enableSecondaryMovement", &VXFloatyNoRotation::enableSecondaryMovement);
    type.method("activateSecondaryMovement", &VXFloatyNoRotation::activateSecondaryMovement);
}

void VXFloatyNoRotation::activateSecondaryMovement(bool isActive) {
    // The phase and restPosition are kept, so switching the motion on again resumes the wave where
    // it stopped, around the old place.
    enableSecondaryMovement = isActive;
    if (!isActive) {
        object().setLocalPosition(Vec3(0));
    }
}

void VXFloatyNoRotation::onFirstFrame() {
    restPosition = object().localPosition();
    if (randomTweakage) {
        // Replaces any phase set beforehand.
        phase = engine::random::range(-25.0f, 25.0f);
        speed = tweaked(speed);
        magnitude = tweaked(magnitude);
    }
}

void VXFloatyNoRotation::onFrame() {
    if (!enableSecondaryMovement) {
        return;
    }
    phase += engine::time::delta();
    const Vec3 angle = speed * phase;
    const Vec3 wave{SinCosLUT::Sine(angle.x), SinCosLUT::Sine(angle.y), SinCosLUT::Sine(angle.z)};
    // Built from restPosition each time instead of added to the current position, so errors do not
    // pile up. With a rest x of 3 and a magnitude of 2, x stays between 1 and 5.
    object().setLocalPosition(restPosition + wave * magnitude);
}

void VXFloaty::describe(engine::Type<VXFloaty>& type) {
    type.base<VXFloatyNoRotation>();
    type.field("rotationSpeed", &VXFloaty::rotationSpeed);
    type.field("rotationMagnitude", &VXFloaty::rotationMagnitude);
    type.field("enableBaseRoation", &VXFloaty::enableBaseRoation);
    type.field("disableRotation", &VXFloaty::disableRotation);
}

void VXFloaty::activateSecondaryMovement(bool isActive) {
    VXFloatyNoRotation::activateSecondaryMovement(isActive);
    if (!isActive) {
        tilt(0);
    }
}

void VXFloaty::onFirstFrame() {
    VXFloatyNoRotation::onFirstFrame();
    restRotation = object().localRotation();
    if (randomTweakage) {
        rotationSpeed = tweaked(rotationSpeed);
        rotationMagnitude = tweaked(rotationMagnitude);
    }
    // Disabled only after the rest pose is stored, because activateSecondaryMovement can still
    // call tilt, which reads restRotation.
    if (DeviceInfo::isLowQuality()) {
        setEnabled(false);
    }
}

void VXFloaty::onFrame() {
    // Advances the phase that the rocking below reads, so float and tilt stay in step.
    VXFloatyNoRotation::onFrame();
    if (enableSecondaryMovement && !disableRotation) {
        // With a rest angle of 30 and a magnitude of 5, it rocks between 25 and 35 if
        // enableBaseRoation is set, and between -5 and 5 if not.
        tilt(SinCosLUT::Sine(rotationSpeed * phase) * rotationMagnitude +
             (enableBaseRoation ? restRotation.z : 0));
    }
}

void VXFloaty::tilt(float angle) {
    object().setLocalRotation({restRotation.x, restRotation.y, angle});
}

void VXSpinner::describe(engine::Type<VXSpinner>& type) {
    type.field("speed", &VXSpinner::speed);
    type.field("axis", &VXSpinner::axis);
    type.field("randomAxis", &VXSpinner::randomAxis);
    type.field("randomSpeed", &VXSpinner::randomSpeed);
    type.field("randomStart", &VXSpinner::randomStart);
    type.field("spaceSelf", &VXSpinner::spaceSelf);
    type.method("reset", &VXSpinner::reset);
}

void VXSpinner::onFirstFrame() {
    // Stored before the random start turn, so reset does not return to that random angle.
    startingRotations = object().localRotation();
    if (randomAxis) {
        axis = engine::random::insideUnitSphere();
    }
    if (randomSpeed) {
        speed = tweaked(speed);
    }
    if (randomStart) {
        turn(engine::random::range(0.0f, 360.0f));
    }
}

void VXSpinner::turn(float angle) {
    // A zero axis has no direction and cannot be normalised. Other lengths do not matter, so a
    // random point in the sphere will do as an axis.
    if (axis == Vec3(0)) {
        return;
    }
    const engine::Affine step = rotationAbout(glm::normalize(axis), angle);
    // The order of the product decides whose axis is meant: with the step on the right the object
    // turns about its own axis, with the step on the left about the world's.
    if (spaceSelf) {
        object().setLocalRotation((engine::Affine::rotation(object().localRotation()) * step).angles());
    } else {
        object().setRotation((step * engine::Affine::rotation(object().rotation())).angles());
    }
}

void VXWingFlappy::describe(engine::Type<VXWingFlappy>& type) {
    type.field("zRotation", &VXWingFlappy::zRotation);
    type.field("time", &VXWingFlappy::time);
}

void VXWingFlappy::onFrame() {
    // The curve is read before the time moves on, so the first frame shows the value at the
    // starting time. The x and y angles are left alone.
    object().setLocalRotation({engine::Vec2(object().localRotation()), zRotation(time)});
    time += engine::time::delta();
}

void AttentionAnimation::describe(engine::Type<AttentionAnimation>& type) {
    type.field("yOffset", &AttentionAnimation::yOffset);
    type.field("speed", &AttentionAnimation::speed);
    type.field("animationShouldPlay", &AttentionAnimation::animationShouldPlay);
}

void AttentionAnimation::onFrame() {
    // While this is off, theTime stands still and the object stays where it is, so the bobbing
    // later resumes from the same point.
    if (animationShouldPlay) {
        object().setLocalPosition({0, yOffset(theTime), 0});
        theTime += engine::time::delta() * speed;
    }
}
