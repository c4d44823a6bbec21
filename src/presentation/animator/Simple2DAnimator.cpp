/*
 * Poses one target object from optional curves while a play runs. Enabling resets the target to
 * its first pose and may start a play; a frame then shows the playhead's moment before advancing
 * it, so that time 0 is seen. Whatever has no curve keeps the target's own value. The target must
 * be set before the component is enabled.
 */
#include "presentation/animator/Simple2DAnimator.h"

#include "core/animation/AnimationHelper.h"
#include "presentation/animator/SimpleAnimation.h"

using engine::Vec3;

void Simple2DAnimator::describe(engine::Type<Simple2DAnimator>& type) {
    type.base<Playhead>();
    type.field("targetTransform", &Simple2DAnimator::targetTransform);
    type.field("xOffset", &Simple2DAnimator::xOffset);
    type.field("yOffset", &Simple2DAnimator::yOffset);
    type.field("zRotation", &Simple2DAnimator::zRotation);
    type.field("scaleAll", &Simple2DAnimator::scaleAll);
    type.field("xScale", &Simple2DAnimator::xScale);
    type.field("yScale", &Simple2DAnimator::yScale);
    type.field("playOnEnable", &Simple2DAnimator::playOnEnable);
    type.field("deactivateWhenOff", &Simple2DAnimator::deactivateWhenOff);
    type.field("useMoveToDuration", &Simple2DAnimator::useMoveToDuration);
    type.field("baseScale", &Simple2DAnimator::baseScale);
    type.method("restartAnimation", &Simple2DAnimator::restartAnimation);
    type.method("stop", &Simple2DAnimator::stop);
}

Simple2DAnimator::Simple2DAnimator() {
    loops = true;
    duration = 2;
}

void Simple2DAnimator::restartAnimation(bool playForward) {
    theTime = 0;
    animationShouldPlay = true;
    targetTransform->setActive(true);
    forward = playForward;
}

void Simple2DAnimator::restartAfterDelay(float delay, bool playForward) {
    AnimationHelper::playAfterDelay(this, delay, [this, playForward] { restartAnimation(playForward); });
}

// Only a reverse play hides the target here; after a forward one it stays in its last pose.
void Simple2DAnimator::stop() {
    animationShouldPlay = false;
    if (!forward) {
        hideTarget();
    }
}

void Simple2DAnimator::moveToFront() {
    hideTarget();
    moveToTime(0);
}

void Simple2DAnimator::moveToTime(float seconds) {
    // With a duration of 2, second 0.5 reads the curves at 0.25 in this mode and at 0.5 otherwise.
    if (useMoveToDuration) {
        moveToDuration(seconds);
    } else {
        pose(seconds);
    }
}

void Simple2DAnimator::onEnable() {
    // The reset may deactivate the target, so it has to come before the restart, which activates
    // it again.
    moveToFront();
    if (playOnEnable) {
        restartAnimation(true);
    }
}

void Simple2DAnimator::onFrame() {
    if (animationShouldPlay) {
        moveToTime(shownTime());
        if (advance()) {
            stop();
        }
    }
}

void Simple2DAnimator::pose(float t) {
    engine::Object& target = *targetTransform;
    const Vec3 position = target.localPosition();
    target.setLocalPosition({valueOr(xOffset, t, position.x), valueOr(yOffset, t, position.y), position.z});

    // With a `scaleAll` curve the base is kept once it is known, since reading back the scaled
    // result would compound it: a base of 2 at 0.5 gives 1, and would give 0.5 on the next frame.
    // Without that curve the current scale is taken afresh.
    if (!baseScale || !isPresent(scaleAll)) {
        baseScale = target.localScale();
    }
    const Vec3 scale(valueOr(xScale, t, baseScale->x), valueOr(yScale, t, baseScale->y), baseScale->z);
    target.setLocalScale(scale * valueOr(scaleAll, t, 1));

    const Vec3 angles = target.localRotation();
    target.setLocalRotation({angles.x, angles.y, valueOr(zRotation, t, angles.z)});
}

void Simple2DAnimator::hideTarget() {
    if (deactivateWhenOff && targetTransform != &object()) {
        targetTransform->setActive(false);
    }
}
