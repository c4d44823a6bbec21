#include "presentation/animator/kinds/SoundKinds.h"

#include "presentation/sound/SoundController.h"

void SimpleAnimationSound::describe(engine::Type<SimpleAnimationSound>& type) {
    type.base<SimpleAnimation>();
    type.field("triggerForward", &SimpleAnimationSound::triggerForward);
    type.field("forwardTrigger", &SimpleAnimationSound::forwardTrigger);
    type.field("triggerReverse", &SimpleAnimationSound::triggerReverse);
    type.field("reverseTrigger", &SimpleAnimationSound::reverseTrigger);
    type.field("soundKey", &SimpleAnimationSound::soundKey);
    type.field("singleSource", &SimpleAnimationSound::singleSource);
    type.field("loopingSound", &SimpleAnimationSound::loopingSound);
    type.field("hapticsToggle", &SimpleAnimationSound::hapticsToggle);
    type.field("localTranform", &SimpleAnimationSound::localTranform);
    type.method("SetSoundKey", &SimpleAnimationSound::SetSoundKey);
}

void SimpleAnimationSound::moveToFront() {
    hasPlayed = hasPlayed && !triggerForward;
    moveToTime(0);
}

void SimpleAnimationSound::moveToEnd() {
    hasPlayed = hasPlayed && !triggerReverse;
    moveToTime(1);
}

void SimpleAnimationSound::moveToTime(float t) {
    if (isBackBeforeTrigger(t)) {
        hasPlayed = false;
    }
    if (!hasPlayed && hasReachedTrigger(t)) {
        if (singleSource && SoundController::soundSourceExists(soundKey)) {
            // Leaving `lastTime` behind makes the next frame try again.
            return;
        }
        play();
    }
    lastTime = t;
}

bool SimpleAnimationSound::isBackBeforeTrigger(float t) const {
    return (triggerForward && lastTime < forwardTrigger && t < forwardTrigger) ||
           (triggerReverse && lastTime > reverseTrigger && t > reverseTrigger);
}

bool SimpleAnimationSound::hasReachedTrigger(float t) const {
    return animationPlayingForward ? triggerForward && lastTime < forwardTrigger && forwardTrigger <= t
                                   : triggerReverse && lastTime > reverseTrigger && reverseTrigger >= t;
}

void SimpleAnimationSound::play() {
    if (loopingSound) {
        SoundController::playLoopingEvent(soundKey, soundKey, localTranform);
    } else {
        SoundController::playSoundEventWithHaptic(soundKey, localTranform, hapticsToggle);
    }
    hasPlayed = true;
}

void SimpleAnimationSoundOnCurve::describe(engine::Type<SimpleAnimationSoundOnCurve>& type) {
    type.base<SimpleAnimation>();
    type.field("soundKey", &SimpleAnimationSoundOnCurve::soundKey);
    type.field("soundTiming", &SimpleAnimationSoundOnCurve::soundTiming);
    type.field("threshold", &SimpleAnimationSoundOnCurve::threshold);
    type.method("SetSoundKey", &SimpleAnimationSoundOnCurve::SetSoundKey);
    type.method("setIsQuiet", &SimpleAnimationSoundOnCurve::setIsQuiet);
}

void SimpleAnimationSoundOnCurve::moveToTime(float t) {
    if (quiet) {
        return;
    }
    const bool isAbove = soundTiming(t) > threshold;
    if (!std::exchange(hitTheThreshold, isAbove) && isAbove) {
        SoundController::playSoundEvent(soundKey, &object());
    }
}
