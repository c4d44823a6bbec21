#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/Forward.h"
#include "ui_framework/animation/UIAnimationAsset.h"

namespace Corvane::Pulsira {

/// One animation of a `UIAnimatable`, with what starts it and what it announces.
struct UIAnimatableArrayable {
    static void describe(engine::Type<UIAnimatableArrayable>& type);

    /// `owner` is the component that holds this. The end of an earlier play still comes at its time.
    void AnimationPlay(const engine::Component& owner, const PlayTiming& timing = {},
                       engine::Action endAction = {});
    void CancelAnimation() const;
    void SubscribeEvent(const engine::Component& owner);
    void Destroy();

    std::string label;
    UIAnimation animationAsset;
    bool playOnEnable = false;
    /// What to play on in place of the owner's object.
    std::optional<engine::Ref<engine::Object>> target;

    PulsiraClasses::InlineEvent DirectEventName, DirectEventCancelName;
    /// Carries a float duration, a float delay, and an `engine::Action` or nothing.
    PulsiraClasses::InlineEvent DirectEventArgsName;

    PulsiraRadioSystem::Senders animationStartEvents, animationEndEvents;
    engine::Event animationStartKestrumEvent, animationEndKestrumEvent;
    PulsiraClasses::InlineAudioList animationStartAudio, animationEndAudio;
};

/// Plays its object's animations by index, by label, on being enabled or on an event.
/// An index or a label that it does not have does nothing.
class UIAnimatable : public engine::Component {
public:
    static void describe(engine::Type<UIAnimatable>& type);

    void PlayAnimation() { PlayAnimationFromIndex(0); }
    void PlayAnimationFromIndex(int index) { PlayComplexAnimation(0, 0, {}, index); }
    /// A duration or delay of 0 means the asset's own.
    void PlayComplexAnimation(float duration, float delay, const engine::Action& endAction, int index);
    void PlayComplexAnimation(float duration, float delay, const engine::Action& endAction,
                              std::string_view label);
    void CancelAnimation(int index) const;
    void CancelAnimation(std::string_view label) const;

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onDestroy() override;

    bool hasEntry(int index) const { return index >= 0 && index < std::ssize(animationArray); }

    std::vector<UIAnimatableArrayable> animationArray;
};

} // namespace Corvane::Pulsira
