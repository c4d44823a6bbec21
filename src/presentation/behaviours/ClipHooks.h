#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Lets an animation clip play a particle system.
class animationEventParticle : public engine::Component {
public:
    static void describe(engine::Type<animationEventParticle>& type);

    void AnimationEventPlayParticle();

private:
    engine::Ref<engine::ParticleSystem> particleSystemToPlay;
};

/// Lets an animation clip post "ShakeShake" with a `ShakeParams`.
class AnimationEventScreenShake : public engine::Component {
public:
    static void describe(engine::Type<AnimationEventScreenShake>& type);

    void triggerWeakShakeFromAnimation(float duration) { doShake(2, duration); }
    void triggerMediumShakeFromAnimation(float duration) { doShake(3, duration); }
    void triggerHeavyShakeFromAnimation(float duration) { doShake(5, duration); }
    static void doShake(float strength, float duration);
};

/// Lets an animation clip send a message to its object and all above it.
class AnimationMessageUpwards : public engine::Component {
public:
    enum class SendOption { RequireReceiver, DontRequireReceiver };

    static void describe(engine::Type<AnimationMessageUpwards>& type);

    void SendMessageUpwards();

private:
    std::string functionKey;
    SendOption msgOption = SendOption::DontRequireReceiver;
};
