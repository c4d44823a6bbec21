/*
 * Gives animation clips methods to call by name, which start particles, post a shake or send a
 * message up the object tree. The components keep no state between calls.
 */
#include "presentation/behaviours/ClipHooks.h"

#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/animator/ShakeParams.h"

void animationEventParticle::describe(engine::Type<animationEventParticle>& type) {
    type.field("particleSystemToPlay", &animationEventParticle::particleSystemToPlay);
    type.method("AnimationEventPlayParticle", &animationEventParticle::AnimationEventPlayParticle);
}

// particleSystemToPlay must be set before a clip calls this, as it is used directly.
void animationEventParticle::AnimationEventPlayParticle() {
    particleSystemToPlay->play();
}

void AnimationEventScreenShake::describe(engine::Type<AnimationEventScreenShake>& type) {
    using Self = AnimationEventScreenShake;
    // doShake is not registered, so clips choose among three fixed strengths and pass only the
    // duration. A medium shake of 0.5 posts ShakeParams{3, 0.5}.
    type.method("triggerWeakShakeFromAnimation", &Self::triggerWeakShakeFromAnimation);
    type.method("triggerMediumShakeFromAnimation", &Self::triggerMediumShakeFromAnimation);
    type.method("triggerHeavyShakeFromAnimation", &Self::triggerHeavyShakeFromAnimation);
}

void AnimationEventScreenShake::doShake(float strength, float duration) {
    NotificationServer::postNotification("ShakeShake", ShakeParams{strength, duration});
}

void AnimationMessageUpwards::describe(engine::Type<AnimationMessageUpwards>& type) {
    type.field("functionKey", &AnimationMessageUpwards::functionKey);
    type.field("msgOption", &AnimationMessageUpwards::msgOption);
    type.method("SendMessageUpwards", &AnimationMessageUpwards::SendMessageUpwards);
}

void AnimationMessageUpwards::SendMessageUpwards() {
    // Sending comes first and happens under either option; RequireReceiver only adds the error.
    if (!object().sendUp(functionKey) && msgOption == SendOption::RequireReceiver) {
        ZDebug::LogError("[AnimationMessageUpwards] Nothing above {} receives {}", object().path(),
                         functionKey);
    }
}
