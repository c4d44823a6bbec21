#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Event.h"
#include "ui_framework/animation/UIAnimationAsset.h"
#include "ui_framework/radio/Senders.h"

namespace engine {
class Label;
}

namespace Corvane::Pulsira {

/// Counts the number in a label up or down to a new value, writing each step over every number in the text,
/// with a tick animation and events at the start, at each step and at the end.
///
/// Its count events carry the value as their first argument and are heard only in sends with arguments; its
/// cancel event only in plain sends.
class UITextValueTweener : public engine::Component {
public:
    static void describe(engine::Type<UITextValueTweener>& type);

    /// From the value shown last, not from what the label says.
    void TweenTextTo(float value);
    /// From `value` to the whole number that the label shows now.
    void TweenTextFrom(float value);
    /// The first argument must be a float: anything else throws, and changes nothing.
    void CallFromEventTo(const PulsiraRadioSystem::Arguments& args);
    void CallFromEventFrom(const PulsiraRadioSystem::Arguments& args);
    /// Stops the count where it is, without its end.
    void CancelTween() const { currentTween.kill(); }
    void CancelFromEvent() const { CancelTween(); }

    /// Writes the value, cut to a whole number, over each number in the label's text.
    void UpdateText(float value) const;
    /// The first number in the text, without its sign; not-a-number when there is none.
    static double ExtractNumber(std::string_view text);

    void SubscribeEvent();
    void DestroyEvents();
    void DoAnimationStepEvents();
    void DoAnimationStartEvents();
    void DoAnimationEndEvents();

    float currentValue = 0;

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override { DestroyEvents(); }

    void count(float from, float to);
    void step(float value);

    UIAnimation animationOnTick;
    bool useThisTarget = true;
    engine::Ref<engine::Label> textField;
    float tweenDuration = 1;
    float tweenDelay = 0.05f;
    engine::Tween currentTween;
    PulsiraClasses::InlineEvent DirectEventNameTo, DirectEventNameFrom, DirectEventCancelName;
    PulsiraRadioSystem::Senders stepEvents, startEvents, endEvents;
    engine::Event kestrumEventOnStep, kestrumEventOnStart, kestrumEventOnEnd;
};

} // namespace Corvane::Pulsira
