#pragma once

#include "engine/types/Event.h"
#include "presentation/animator/ShakeParams.h"
#include "presentation/animator/SimpleAnimation.h"

namespace engine {
class ParticleSystem;
}
class SimpleAnimationSpriteFrames;
class SimpleAnimationSVGFrames;

/// A kind that fires when a play carries the time across a point, but never on the play's first frame.
class CrossingTrigger : public SimpleAnimation {
public:
    static void describe(engine::Type<CrossingTrigger>& type);

    void setDirection(bool forward) override;
    void moveToTime(float t) override;

    float forwardTrigger = 0.5f;
    bool triggerForward = true;
    float reverseTrigger = 0.5f;
    bool triggerReverse = false;

protected:
    virtual void fire(bool forward) = 0;
    /// Whether the step from the last call to `t` has crossed the point of that direction, if it is switched
    /// on.
    virtual bool hasCrossed(bool forward, float t) const;

    float lastTime = 0;
    bool direction = false;

private:
    bool firstPass = false;
};

/// Invokes an authored event.
class SimpleAnimationTrigger : public CrossingTrigger {
public:
    static void describe(engine::Type<SimpleAnimationTrigger>& type);

    void moveToFront() override {}

private:
    void fire(bool forward) override { (forward ? forwardTriggerEvent : reverseTriggerEvent).invoke(); }

    engine::Event forwardTriggerEvent;
    engine::Event reverseTriggerEvent;
};

/// Calls what code has set.
class SimpleAnimationAction : public CrossingTrigger {
public:
    engine::Action forwardAction;
    engine::Action reverseAction;

private:
    void fire(bool forward) override;
};

/// Posts "ShakeShake".
class SimpleAnimationScreenShake : public CrossingTrigger {
public:
    static void describe(engine::Type<SimpleAnimationScreenShake>& type);

    void moveToFront() override {}

private:
    void fire(bool forward) override;

    /// Strength and duration.
    engine::Vec2 shakeParamValues{0.25f, 0.75f};
};

/// Starts a particle system, in either direction of play, on reaching the point.
class SimpleAnimationParticles : public CrossingTrigger {
public:
    static void describe(engine::Type<SimpleAnimationParticles>& type);
    SimpleAnimationParticles() { direction = true; }

private:
    void fire(bool forward) override;
    bool hasCrossed(bool forward, float t) const override;
    void onDisable() override;

    engine::Ref<engine::ParticleSystem> theParticleSystem;
};

/// Sends a message to its object and all above it. With `frameAnim`, the points are frame numbers.
class SimpleAnimationTriggerUpwards : public CrossingTrigger {
public:
    enum class SendOption { DontRequireReceiver, RequireReceiver };

    static void describe(engine::Type<SimpleAnimationTriggerUpwards>& type);

    void setDirection(bool forward) override;
    void moveToTime(float t) override;

private:
    void fire(bool forward) override;
    bool hasCrossed(bool forward, float t) const override;
    int frameIndex() const;

    SendOption msgOption = SendOption::DontRequireReceiver;
    std::string forwardsFunction;
    std::string reverseFunction;
    engine::Ref<SimpleAnimationSVGFrames> frameAnim;
    /// Counts the frames in place of `frameAnim`, when both are set.
    engine::Ref<SimpleAnimationSpriteFrames> spriteFrameAnim;
    int lastFrame = 0;
};

/// Shakes the camera once in each pass, whichever way it runs.
class SimpleAnimationTriggerCameraShake : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationTriggerCameraShake>& type);

    void moveToTime(float t) override;

private:
    static constexpr float earliestTrigger = 0.01f;

    void onEnable() override { triggerTime = std::max(triggerTime, earliestTrigger); }

    /// With `None`, `shakeParams` says how to shake.
    ShakeType shakeParamType = ShakeType::None;
    ShakeParams shakeParams;
    float triggerTime = earliestTrigger;
    bool hasTriggered = false;
};
