/*
 * Plays animation assets on behalf of a component, with events and audio around each play. An
 * entry is started when the component is enabled, by a radio event or by a call with its index or
 * label, and all of these end in `AnimationPlay`. `onCreate` has to prepare the assets before the
 * first play, `onFirstFrame` subscribes the entries to their events, and `onDestroy` undoes that.
 * Callbacks keep pointers to the entries, so `animationArray` must not grow or shrink once an
 * entry has played or subscribed.
 */
#include "ui_framework/animation/UIAnimatable.h"

#include "ui_framework/runtime/RuntimeValues.h"

namespace Corvane::Pulsira {

void UIAnimatableArrayable::describe(engine::Type<UIAnimatableArrayable>& type) {
    type.field("label", &UIAnimatableArrayable::label);
    type.field("animationAsset", &UIAnimatableArrayable::animationAsset);
    type.field("playOnEnable", &UIAnimatableArrayable::playOnEnable);
    type.field("target", &UIAnimatableArrayable::target);
    type.field("DirectEventName", &UIAnimatableArrayable::DirectEventName);
    type.field("DirectEventArgsName", &UIAnimatableArrayable::DirectEventArgsName);
    type.field("DirectEventCancelName", &UIAnimatableArrayable::DirectEventCancelName);
    type.field("animationStartEvents", &UIAnimatableArrayable::animationStartEvents);
    type.field("animationEndEvents", &UIAnimatableArrayable::animationEndEvents);
    type.field("animationStartKestrumEvent", &UIAnimatableArrayable::animationStartKestrumEvent);
    type.field("animationEndKestrumEvent", &UIAnimatableArrayable::animationEndKestrumEvent);
    type.field("animationStartAudio", &UIAnimatableArrayable::animationStartAudio);
    type.field("animationEndAudio", &UIAnimatableArrayable::animationEndAudio);
}

void UIAnimatableArrayable::AnimationPlay(const engine::Component& owner, const PlayTiming& timing,
                                          engine::Action endAction) {
    // Without an asset nothing happens at all: no events are sent, and `endAction` is not called.
    if (!animationAsset) {
        return;
    }
    // A repeated play starts over instead of running beside the earlier one, whose pending start
    // and end events are dropped too.
    CancelAnimation();
    animationStartEvents.SendAll();
    animationStartKestrumEvent.invoke();
    animationStartAudio.Play();

    // The callback uses this entry, which lives in the owner's array, so it is bound to the
    // owner's life.
    const auto finish = owner.whileAlive([this, endAction = std::move(endAction)] {
        animationEndEvents.SendAll();
        animationEndKestrumEvent.invoke();
        animationEndAudio.Play();
        if (endAction) {
            endAction();
        }
    });
    // An entry without a target of its own animates the owner's object.
    animationAsset->PerformAnimation(finish, *target.value_or(owner.object()), timing);
    if (!animationAsset->HasALoop()) {
        PulsiraClasses::RuntimeValues::TrackedValues::LogMovingAnimatableLength(*this, *animationAsset);
    }
}

void UIAnimatableArrayable::CancelAnimation() const {
    stop(animationAsset);
    animationStartEvents.CancelAll();
    animationEndEvents.CancelAll();
}

void UIAnimatableArrayable::SubscribeEvent(const engine::Component& owner) {
    // The callbacks capture the entry and the owner, so the owner is passed along as their
    // context.
    DirectEventName.Initialize([this, &owner] { AnimationPlay(owner); }, owner);
    // The arguments are the duration, the delay and an end action, in that order. Sending 0.5, 0.2
    // and an empty third value plays for 0.5 seconds after 0.2, with no end action; a 0 for either
    // time leaves the asset's own.
    DirectEventArgsName.Initialize(
        [this, &owner](const PulsiraRadioSystem::Arguments& args) {
            AnimationPlay(owner,
                          {.forcedDelay = args.at(1).as<float>(), .forcedDuration = args.at(0).as<float>()},
                          args.at(2).empty() ? engine::Action() : args.at(2).as<engine::Action>());
        },
        owner);
    DirectEventCancelName.Initialize([this] { CancelAnimation(); }, owner);
}

void UIAnimatableArrayable::Destroy() {
    stop(animationAsset);
    DirectEventName.DeInitialize();
    DirectEventArgsName.DeInitialize();
    DirectEventCancelName.DeInitialize();
}

void UIAnimatable::describe(engine::Type<UIAnimatable>& type) {
    type.field("animationArray", &UIAnimatable::animationArray);
    // A short form for entries that need nothing but an asset. It replaces the whole array: two
    // assets give the entries 0 and 1, with every other field at its default.
    type.shorthand("animations", [](UIAnimatable& self, const std::vector<UIAnimation>& animations) {
        self.animationArray.clear();
        for (const UIAnimation& animation : animations) {
            self.animationArray.emplace_back().animationAsset = animation;
        }
    });
    type.method("PlayAnimation", &UIAnimatable::PlayAnimation);
    type.method("PlayAnimationFromIndex", &UIAnimatable::PlayAnimationFromIndex);
    // `CancelAnimation` is overloaded, and the lambda picks the version that takes an index.
    type.method("CancelAnimation", [](UIAnimatable& self, int index) { self.CancelAnimation(index); });
}

void UIAnimatable::PlayComplexAnimation(float duration, float delay, const engine::Action& endAction,
                                        int index) {
    if (hasEntry(index)) {
        animationArray[index].AnimationPlay(*this, {.forcedDelay = delay, .forcedDuration = duration},
                                            endAction);
    }
}

// Labels need not be unique: every match plays, and each is handed `endAction`. An empty label
// matches the entries without one.
void UIAnimatable::PlayComplexAnimation(float duration, float delay, const engine::Action& endAction,
                                        std::string_view label) {
    for (UIAnimatableArrayable& entry : animationArray) {
        if (entry.label == label) {
            entry.AnimationPlay(*this, {.forcedDelay = delay, .forcedDuration = duration}, endAction);
        }
    }
}

void UIAnimatable::CancelAnimation(int index) const {
    if (hasEntry(index)) {
        animationArray[index].CancelAnimation();
    }
}

void UIAnimatable::CancelAnimation(std::string_view label) const {
    for (const UIAnimatableArrayable& entry : animationArray) {
        if (entry.label == label) {
            entry.CancelAnimation();
        }
    }
}

// The entries of an asset hold their own running tween, so components that shared an asset would
// cancel each other's animations.
void UIAnimatable::onCreate() {
    for (UIAnimatableArrayable& entry : animationArray) {
        makePrivate(entry.animationAsset);
    }
}

// Plays again each time the component is enabled, not just the first time.
void UIAnimatable::onEnable() {
    for (UIAnimatableArrayable& entry : animationArray) {
        if (entry.playOnEnable) {
            entry.AnimationPlay(*this);
        }
    }
}

void UIAnimatable::onFirstFrame() {
    for (UIAnimatableArrayable& entry : animationArray) {
        entry.SubscribeEvent(*this);
    }
}

// Stops what is playing and gives up the event subscriptions made in `onFirstFrame`.
void UIAnimatable::onDestroy() {
    std::ranges::for_each(animationArray, &UIAnimatableArrayable::Destroy);
}

} // namespace Corvane::Pulsira
