#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/animation/UIAnimationAsset.h"

namespace Corvane::Pulsira {

/// Plays one animation on each of a list of objects, each a fixed stagger after the one before, and with
/// `restartFromLast` plays the whole pass again once it has run out, until `CancelAll`.
class UIGridAnimation : public engine::Component {
public:
    static void describe(engine::Type<UIGridAnimation>& type);

    void AnimationPlay();
    void CancelAll();
    bool AnimContainsLoop() const;

private:
    void onCreate() override;
    void onEnable() override;

    std::vector<engine::Ref<engine::Object>> childrenAnimatables;
    UIAnimation animationAsset;
    bool playOnEnable = false;
    /// Seconds that every play is given; 0 leaves the animation its own.
    float animDuration = 0;
    float delayBetweenChildren = 0;
    bool restartFromLast = true;

    /// A copy of the animation for each object, in the same order.
    std::vector<UIAnimation> animationsPerTransform;
    engine::Tween restartTween;
};

} // namespace Corvane::Pulsira
