/*
 * Plays one copy of an animation on each listed object, staggered by index, and can repeat the
 * pass. onCreate makes the copies that AnimationPlay and CancelAll walk, so without an asset
 * neither touches the objects. Each pass first cancels the one before it, its pending restart
 * included.
 */
#include "ui_framework/sequencer/UIGridAnimation.h"

#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira {

void UIGridAnimation::describe(engine::Type<UIGridAnimation>& type) {
    type.field("childrenAnimatables", &UIGridAnimation::childrenAnimatables);
    type.field("animationAsset", &UIGridAnimation::animationAsset);
    type.field("playOnEnable", &UIGridAnimation::playOnEnable);
    type.field("animDuration", &UIGridAnimation::animDuration);
    type.field("delayBetweenChildren", &UIGridAnimation::delayBetweenChildren);
    type.field("restartFromLast", &UIGridAnimation::restartFromLast);
    type.method("AnimationPlay", &UIGridAnimation::AnimationPlay);
    type.method("CancelAll", &UIGridAnimation::CancelAll);
}

void UIGridAnimation::onCreate() {
    animationsPerTransform.clear();
    if (!animationAsset) {
        return;
    }
    for (std::size_t child = 0; child < childrenAnimatables.size(); ++child) {
        animationsPerTransform.push_back(animationAsset->CreateInstance());
    }
}

void UIGridAnimation::onEnable() {
    if (playOnEnable) {
        AnimationPlay();
    }
}

void UIGridAnimation::AnimationPlay() {
    CancelAll();
    float passSeconds = 0;
    // Index i pairs a copy with its object, as onCreate made one copy per slot. With a stagger of
    // 0.1 the fourth object starts at 0.3 seconds.
    for (std::size_t i = 0; i < animationsPerTransform.size(); ++i) {
        if (engine::Object* child = childrenAnimatables[i]) {
            animationsPerTransform[i]->PerformAnimation(
                {}, *child,
                {.forcedDelay = delayBetweenChildren * static_cast<float>(i),
                 .forcedDuration = animDuration});
        }
        // An empty slot adds its copy's time too, and keeps its place in the stagger.
        passSeconds += animationsPerTransform[i]->FullEndTime();
    }
    // Three copies that end at 0.5, with a stagger of 0.1, give a wait of 1.5 + 0.3 = 1.8 seconds.
    if (restartFromLast) {
        // The copies' own times count here, whatever duration and stagger the plays were given.
        passSeconds += delayBetweenChildren * static_cast<float>(childrenAnimatables.size());
        restartTween = PulsiraSequencer::DoIn(passSeconds, whileAlive(&UIGridAnimation::AnimationPlay));
    }
}

void UIGridAnimation::CancelAll() {
    // Without this a cancelled grid would start itself again when the wait ran out.
    restartTween.kill();
    for (const UIAnimation& copy : animationsPerTransform) {
        copy->CancelAnimations();
        copy->ResetPerforming();
    }
}

bool UIGridAnimation::AnimContainsLoop() const {
    return animationAsset && (animationAsset->HasALoop() || animationAsset->HasAnInfiniteLoop());
}

} // namespace Corvane::Pulsira
