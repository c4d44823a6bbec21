/*
 * Plays a list of tweens together on one object and reckons when the whole play is over.
 * PerformAnimation hands the same target and timing to the entries, then leaves a timer to run the
 * end action and clear `performing`. That flag is the shared state: it makes a second play cancel
 * the first, and CancelAnimations leaves it set, so stop clears it as well.
 */
#include "ui_framework/animation/UIAnimationAsset.h"

#include "engine/scene/Component.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira {

void UIAnimationAsset::describe(engine::Type<UIAnimationAsset>& type) {
    type.field("animations", &UIAnimationAsset::animations);
}

UIAnimation UIAnimationAsset::CreateInstance() const {
    // A new asset starts with `performing` false, and clearing `runningTween` keeps the copy from
    // cancelling tweens that the source started.
    const auto copy = std::make_shared<UIAnimationAsset>();
    copy->animations = animations;
    for (TweenBaseSettings& entry : copy->animations) {
        entry.runningTween = {};
    }
    return copy;
}

void UIAnimationAsset::PerformAnimation(engine::Action endAction, engine::Object& target,
                                        const PlayTiming& timing) {
    if (performing) {
        CancelAnimations();
    }
    performing = hasEnabledEntry();
    if (!performing) {
        engine::log::warning("All tweens on the asset in {} are disabled.", target.name());
        return;
    }
    for (TweenBaseSettings& entry : animations) {
        entry.Perform(target, timing);
    }
    if (HasAnInfiniteLoop()) {
        // No timer is set here, so `performing` stays true until stop or ResetPerforming clears
        // it.
        return;
    }
    // Both maxima are taken apart, so an EndTime of 3 and a DelayTime of 2 give 5 seconds even
    // when they come from different entries.
    const float seconds =
        std::max(EndTime(), timing.forcedDuration) + std::max(DelayTime(), timing.forcedDelay);
    // Holding `self` keeps the asset alive until the timer fires; shared_from_this needs the asset
    // to be owned by a shared_ptr already.
    PulsiraSequencer::DoIn(timing.instant ? 0 : seconds, [self = shared_from_this(), endAction] {
        if (endAction) {
            engine::log::exceptionsOf("the end of an animation", endAction);
        }
        self->ResetPerforming();
    });
}

void UIAnimationAsset::CancelAnimations() const {
    std::ranges::for_each(animations, &TweenBaseSettings::CancelAnimation);
}

template <class Seconds>
float UIAnimationAsset::longest(Seconds secondsOf) const {
    float seconds = 0;
    for (const TweenBaseSettings& entry : animations) {
        if (!entry.disabled) {
            // A delay of 0.5 with a loopFactor of 3 counts as 1.5. With no enabled entry the
            // result stays 0.
            seconds = std::max(seconds, std::invoke(secondsOf, entry) * entry.loopFactor());
        }
    }
    return seconds;
}

float UIAnimationAsset::EndTime() const {
    return longest(&TweenBaseSettings::endTime);
}

float UIAnimationAsset::DelayTime() const {
    return longest(&TweenBaseSettings::delay);
}

bool UIAnimationAsset::HasALoop() const {
    return std::ranges::any_of(animations, [](const auto& entry) { return entry.loops != 0; });
}

bool UIAnimationAsset::HasAnInfiniteLoop() const {
    return std::ranges::any_of(animations, [](const auto& entry) { return entry.loops < 0; });
}

bool UIAnimationAsset::hasEnabledEntry() const {
    // An empty list counts as all disabled, so PerformAnimation warns and plays nothing.
    return !std::ranges::all_of(animations, &TweenBaseSettings::disabled);
}

void UIAnimationAsset::Negativefy() {
    std::ranges::for_each(animations, &TweenBaseSettings::Negativefy);
}

void makePrivate(UIAnimation& animation) {
    if (animation) {
        animation = animation->CreateInstance();
    }
}

bool isPerforming(const UIAnimation& animation) {
    return animation && animation->isPerforming();
}

void stop(const UIAnimation& animation) {
    if (animation) {
        animation->CancelAnimations();
        animation->ResetPerforming();
    }
}

} // namespace Corvane::Pulsira
