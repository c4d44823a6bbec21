/*
 * Turns tween steps written in a template into running tweens. PlayAnimation sets two real-time
 * timers, one that starts the steps after the common delay and one that announces the finish, and
 * reports the total length straight away. Each enabled step goes through StartTween, which puts
 * delay, loops and easing on the tween that makeTween picks by kind and space. The timers hold
 * copies of the steps and of the finish event, so they do not reach back into the animation.
 */
#include "presentation/tweens/TweenerAnimation.h"

#include "engine/scene/Rect.h"
#include "engine/tween/Tweens.h"

namespace tween = engine::tween;
using Step = TweenerAnimation::TweenerAnimationSettings;

void Step::describe(engine::Type<Step>& type) {
    type.field("enabled", &Step::enabled);
    type.field("duration", &Step::duration);
    type.field("epsilon", &Step::epsilon);
    type.field("delay", &Step::delay);
    type.field("unscaledTime", &Step::unscaledTime);
    type.field("easeType", &Step::easeType);
    type.field("tweenType", &Step::tweenType);
    type.field("spaceType", &Step::spaceType);
    type.field("loops", &Step::loops);
    type.field("targetPosition", &Step::targetPosition);
    type.field("targetRotation", &Step::targetRotation);
    type.field("targetScale", &Step::targetScale);
    type.field("targetSizeDelta", &Step::targetSizeDelta);
}

engine::Tween Step::StartTween(engine::Object& target) const {
    if (!enabled) {
        return {};
    }
    // With epsilon the length is the smallest positive float, so the tween is over practically at
    // once without being given a length of zero.
    return makeTween(target, epsilon ? std::numeric_limits<float>::denorm_min() : duration)
        .delay(delay)
        .loops(loops)
        .ease(easeType)
        .realTime(unscaledTime);
}

engine::Tween Step::makeTween(engine::Object& target, double seconds) const {
    // The rect is dereferenced only for an anchored move and for SizeDelta, so those two need a
    // target that has one.
    const engine::Ref<engine::Rect> rect = target.rect();
    const bool inWorld = spaceType == SpaceType::World;
    const bool anchored = spaceType == SpaceType::Anchored;
    // Position tells all three spaces apart, Rotation takes Anchored as Local, PunchPosition asks
    // only whether it is Anchored, and the other kinds ignore the space.
    switch (tweenType) {
    case TweenType::Position:
        if (anchored) {
            return tween::moveAnchored(*rect, targetPosition, seconds);
        }
        return inWorld ? tween::move(target, targetPosition, seconds)
                       : tween::moveLocal(target, targetPosition, seconds);
    case TweenType::Rotation:
        return inWorld ? tween::rotate(target, targetRotation, seconds)
                       : tween::rotateLocal(target, targetRotation, seconds);
    case TweenType::Scale:
        return tween::scale(target, targetScale, seconds);
    case TweenType::PunchPosition:
        // An anchored punch stays in the plane: a push of (3, 4, 5) becomes (3, 4, 0).
        return tween::punchPosition(target, {targetPosition * engine::Vec3(1, 1, anchored ? 0 : 1)}, seconds);
    case TweenType::PunchRotation:
        return tween::punchRotation(target, {targetRotation}, seconds);
    case TweenType::PunchScale:
        return tween::punchScale(target, {targetScale}, seconds);
    case TweenType::SizeDelta:
        return tween::resize(*rect, targetSizeDelta, seconds);
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return {};
}

void TweenerAnimation::describe(engine::Type<TweenerAnimation>& type) {
    type.field("note", &TweenerAnimation::note);
    type.field("targetObject", &TweenerAnimation::targetObject);
    type.field("overAllDelay", &TweenerAnimation::overAllDelay);
    type.field("tweens", &TweenerAnimation::tweens);
    type.field("onFinishAnimation", &TweenerAnimation::onFinishAnimation);
    type.field("eventWithTime", &TweenerAnimation::eventWithTime);
}

void TweenerAnimation::PlayAnimation(engine::Object* target) const {
    // The argument wins over the template's own object. One of the two must be set, because the
    // result is dereferenced right below.
    const engine::Ref<engine::Object> played = target ? target : targetObject.get();
    // The steps are copied but the object is held by reference, so the timer is owned by that
    // object to keep it from firing on one that is gone.
    tween::after(overAllDelay,
                 [&object = *played, steps = tweens] {
                     for (const Step& step : steps) {
                         step.StartTween(object);
                     }
                 })
        .realTime()
        .ownedBy(*played);

    // The slowest step sets the length. With an overall delay of 0.5 and steps of 1 + 0.25 and 0.5
    // + 1 seconds, longest is 1.5 and total is 2. Without steps the total is the overall delay
    // alone.
    float longest = 0;
    for (const Step& step : tweens) {
        longest = std::max(longest, step.CompletionTime());
    }
    const float total = overAllDelay + longest;
    tween::after(total, [finish = onFinishAnimation] { finish.invoke(); }).realTime();
    eventWithTime.invoke(total);
}

void TweenerAnimationAnimator::describe(engine::Type<TweenerAnimationAnimator>& type) {
    type.field("tweenerAnimations", &TweenerAnimationAnimator::tweenerAnimations);
    // Callers by name pass the index alone, so the set plays on its own targetObject. An index
    // outside the list throws, as DoAnimation uses at().
    type.method("DoAnimation", [](TweenerAnimationAnimator& self, int index) { self.DoAnimation(index); });
}
