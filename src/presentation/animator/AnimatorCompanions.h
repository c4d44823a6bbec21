#pragma once

#include "presentation/animator/SimpleAnimator.h"

/// Starts an animator after a delay that may vary, so that many copies of one thing do not move in step.
class SimpleAnimatorStarter : public engine::Component {
public:
    static void describe(engine::Type<SimpleAnimatorStarter>& type);

protected:
    void runAfterDelay(engine::Ref<SimpleAnimator> animator);

private:
    engine::Routine runAnim(engine::Ref<SimpleAnimator> animator);

    float delayTime = 0;
    /// 0.1 changes the delay by up to a tenth either way, and the change stays for the next start.
    float delayTimeTweakageRange = 0;
};

/// Plays the animator on its object once it first runs.
class SimpleAnimatorPlayOnAwake : public SimpleAnimatorStarter {
private:
    void onFirstFrame() override;
};

/// Plays an animator every time it is enabled.
class SimpleAnimatorPlayOnEnable : public SimpleAnimatorStarter {
public:
    static void describe(engine::Type<SimpleAnimatorPlayOnEnable>& type);

private:
    void onEnable() override;

    /// The one on the same object when left empty.
    engine::Ref<SimpleAnimator> myAnimator;
};

/// Halts the animator on its object while the run is paused. Resuming starts it even if it was idle.
class SimpleAnimatorPauseListener : public engine::Component {
public:
    static void describe(engine::Type<SimpleAnimatorPauseListener>& type);

private:
    void onFirstFrame() override;
    void pauseAnimator();
    void unPauseAnimator();

    std::string pauseMessage = "PauseGame";
    std::string unPauseMessage = "UnPauseGame";
    engine::Ref<SimpleAnimator> theAnimator;
};

/// Gives each play of an animator a slightly different speed.
class SimpleAnimatorRandomSpeed : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimatorRandomSpeed>& type);

    void setDirection(bool forward) override;

private:
    float baseForwardSpeed = 1;
    float forwardTweakRange = 0.2f;
    float baseReverseSpeed = 1;
    float reverseTweakRange = 0.2f;
    /// The one on the same object when left empty.
    engine::Ref<SimpleAnimator> animator;
};
