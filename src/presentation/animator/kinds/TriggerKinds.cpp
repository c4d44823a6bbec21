/*
 * Fires one-off effects, such as an event, a shake, a particle burst or a message, when an
 * animation's time passes a set point. CrossingTrigger holds the shared mechanism: setDirection
 * arms a play, moveToTime compares the previous time with the new one through hasCrossed, and the
 * subclass's fire does the work. Subclasses replace the test where they need another, as the
 * message sender does to count frames. The camera shake stands apart, with a latch in place of a
 * direction. setDirection has to come before a play's first moveToTime, or that step is measured
 * from where the last play ended.
 */
#include "presentation/animator/kinds/TriggerKinds.h"

#include "core/notifications/NotificationServer.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/animator/kinds/FrameKinds.h"
#include "run/camera/CameraShake.h"

void CrossingTrigger::describe(engine::Type<CrossingTrigger>& type) {
    type.base<SimpleAnimation>();
    type.field("forwardTrigger", &CrossingTrigger::forwardTrigger);
    type.field("triggerForward", &CrossingTrigger::triggerForward);
    type.field("reverseTrigger", &CrossingTrigger::reverseTrigger);
    type.field("triggerReverse", &CrossingTrigger::triggerReverse);
}

void CrossingTrigger::setDirection(bool forward) {
    // The -1 lies before the usual range of times, so firstPass must go with it. Without it, a
    // play that starts at 0.8 would seem to have crossed 0.5 on its way from -1.
    lastTime = -1;
    direction = forward;
    firstPass = true;
}

void CrossingTrigger::moveToTime(float t) {
    if (!firstPass) {
        // Not an `else`: the forward event may turn the play round.
        if (direction && hasCrossed(true, t)) {
            fire(true);
        }
        if (!direction && hasCrossed(false, t)) {
            fire(false);
        }
    }
    // Updated only after the checks, since hasCrossed needs the previous time. This also
    // overwrites what a setDirection call made from within fire has set, so the next step is
    // measured from t.
    firstPass = false;
    lastTime = t;
}

bool CrossingTrigger::hasCrossed(bool forward, float t) const {
    return forward ? triggerForward && lastTime < forwardTrigger && forwardTrigger < t
                   : triggerReverse && lastTime > reverseTrigger && reverseTrigger > t;
}

void SimpleAnimationTrigger::describe(engine::Type<SimpleAnimationTrigger>& type) {
    type.base<CrossingTrigger>();
    type.field("forwardTriggerEvent", &SimpleAnimationTrigger::forwardTriggerEvent);
    type.field("reverseTriggerEvent", &SimpleAnimationTrigger::reverseTriggerEvent);
}

void SimpleAnimationAction::fire(bool forward) {
    // The action is copied before the call, so it can replace the member it came from while it
    // runs. A direction with no action set does nothing.
    if (const engine::Action action = forward ? forwardAction : reverseAction) {
        action();
    }
}

void SimpleAnimationScreenShake::describe(engine::Type<SimpleAnimationScreenShake>& type) {
    type.base<CrossingTrigger>();
    type.field("shakeParamValues", &SimpleAnimationScreenShake::shakeParamValues);
}

void SimpleAnimationScreenShake::fire(bool /*forward*/) {
    NotificationServer::postNotification("ShakeShake", ShakeParams{shakeParamValues.x, shakeParamValues.y});
}

void SimpleAnimationParticles::describe(engine::Type<SimpleAnimationParticles>& type) {
    type.base<CrossingTrigger>();
    type.field("theParticleSystem", &SimpleAnimationParticles::theParticleSystem);
}

void SimpleAnimationParticles::fire(bool /*forward*/) {
    if (theParticleSystem) {
        theParticleSystem->play();
    }
}

// Landing on the point counts here: with forwardTrigger at 0.5, a step from 0.4 to 0.5 fires, and
// the next one from 0.5 does not, as lastTime is no longer below the point. The triggerForward and
// triggerReverse switches are not consulted.
bool SimpleAnimationParticles::hasCrossed(bool forward, float t) const {
    return forward ? lastTime < forwardTrigger && forwardTrigger <= t
                   : lastTime > reverseTrigger && reverseTrigger >= t;
}

void SimpleAnimationParticles::onDisable() {
    // Only a looping system has to be stopped; one that does not loop is left to run out.
    if (theParticleSystem && theParticleSystem->loop) {
        theParticleSystem->stop();
    }
}

void SimpleAnimationTriggerUpwards::describe(engine::Type<SimpleAnimationTriggerUpwards>& type) {
    type.base<CrossingTrigger>();
    type.field("msgOption", &SimpleAnimationTriggerUpwards::msgOption);
    type.field("forwardsFunction", &SimpleAnimationTriggerUpwards::forwardsFunction);
    type.field("reverseFunction", &SimpleAnimationTriggerUpwards::reverseFunction);
    type.field("frameAnim", &SimpleAnimationTriggerUpwards::frameAnim);
    type.field("spriteFrameAnim", &SimpleAnimationTriggerUpwards::spriteFrameAnim);
}

void SimpleAnimationTriggerUpwards::setDirection(bool forward) {
    CrossingTrigger::setDirection(forward);
    lastFrame = -1;
}

void SimpleAnimationTriggerUpwards::moveToTime(float t) {
    // The base call goes first because its hasCrossed check compares the current frame with
    // lastFrame from the previous call.
    CrossingTrigger::moveToTime(t);
    lastFrame = frameIndex();
}

void SimpleAnimationTriggerUpwards::fire(bool forward) {
    const std::string& message = forward ? forwardsFunction : reverseFunction;
    // The message goes out whatever msgOption says; the option only decides whether a lack of
    // receivers is logged.
    if (!object().sendUp(message) && msgOption == SendOption::RequireReceiver) {
        engine::log::error("The message {} from '{}' has no receiver", message, object().path());
    }
}

bool SimpleAnimationTriggerUpwards::hasCrossed(bool forward, float t) const {
    if (!frameAnim) {
        return CrossingTrigger::hasCrossed(forward, t);
    }
    // The point belongs to the frame being entered. With forwardTrigger at 3, going from frame 2
    // to 3 fires, and staying on 3 does not fire again. In reverse, with reverseTrigger at 3,
    // going from 4 to 3 fires.
    const auto before = static_cast<float>(lastFrame);
    const auto now = static_cast<float>(frameIndex());
    return forward ? triggerForward && before < forwardTrigger && forwardTrigger <= now
                   : triggerReverse && now <= reverseTrigger && reverseTrigger < before;
}

int SimpleAnimationTriggerUpwards::frameIndex() const {
    if (spriteFrameAnim) {
        return spriteFrameAnim->GetCurrFrameIndex();
    }
    return frameAnim ? frameAnim->GetCurrFrameIndex() : -1;
}

void SimpleAnimationTriggerCameraShake::describe(engine::Type<SimpleAnimationTriggerCameraShake>& type) {
    type.base<SimpleAnimation>();
    type.field("shakeParamType", &SimpleAnimationTriggerCameraShake::shakeParamType);
    type.field("shakeParams", &SimpleAnimationTriggerCameraShake::shakeParams);
    type.field("triggerTime", &SimpleAnimationTriggerCameraShake::triggerTime);
}

void SimpleAnimationTriggerCameraShake::moveToTime(float t) {
    // Going back before the point, or to 0, rearms the shake. At exactly triggerTime the latch is
    // left as it is and nothing fires.
    if (t == 0 || t < triggerTime) {
        hasTriggered = false;
    }
    // The exchange is reached only past the point, so the latch is set by the call that shakes and
    // stops the later ones.
    if (t <= triggerTime || std::exchange(hasTriggered, true)) {
        return;
    }
    if (shakeParamType == ShakeType::None) {
        CameraShake::instance()->shake(shakeParams.strength, shakeParams.duration);
    } else {
        CameraShake::instance()->TriggerShakeParams(shakeParamType);
    }
}
