#pragma once

#include "presentation/ContentKey.h"
#include "presentation/animator/SimpleAnimation.h"

/// Plays a sound once each time a play reaches a point.
class SimpleAnimationSound : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationSound>& type);

    void setDirection(bool forward) override { animationPlayingForward = forward; }
    void moveToFront() override;
    void moveToEnd() override;
    void moveToTime(float t) override;

    void SetSoundKey(std::string_view key) { soundKey = key; }

private:
    bool isBackBeforeTrigger(float t) const;
    bool hasReachedTrigger(float t) const;
    void play();

    bool triggerForward = true;
    float forwardTrigger = 0.5f;
    bool triggerReverse = false;
    float reverseTrigger = 0.5f;
    SoundKey soundKey;
    /// Waits, instead of playing, for as long as another source has this sound.
    bool singleSource = false;
    bool loopingSound = false;
    bool hapticsToggle = false;
    /// What the sound follows.
    engine::Ref<engine::Object> localTranform;
    bool hasPlayed = false;
    bool animationPlayingForward = true;
    float lastTime = 0;
};

/// Plays a sound each time its curve rises above a threshold.
class SimpleAnimationSoundOnCurve : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationSoundOnCurve>& type);

    void moveToTime(float t) override;

    void SetSoundKey(std::string_view key) { soundKey = key; }
    void setIsQuiet(bool isQuiet) { quiet = isQuiet; }

private:
    SoundKey soundKey;
    engine::Curve soundTiming;
    float threshold = 0.5f;
    bool hitTheThreshold = false;
    bool quiet = false;
};
