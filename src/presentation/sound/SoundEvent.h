#pragma once

#include "engine/animation/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/GainGroup.h"

class AudioSourceController;
enum class HapticType;

/// One sound of the library: its key, its clips, and how each play of it may vary.
struct SoundEvent {
    static void describe(engine::Type<SoundEvent>& type);

    /// Each of these makes a fresh draw.
    engine::AudioClip clip() const;
    float pitchValue() const;
    float volumeValue() const;
    float panValue() const;

    /// `volumePercent` is a factor, 0 to 1, on the drawn volume. Without a clip nothing happens.
    void playOnSourceWithVolume(AudioSourceController& source, float volumePercent,
                                engine::Object* location) const;

    std::string eventKey = "NewEvent";
    std::vector<engine::AudioClip> clipList;
    /// A value is its curve at a random point from 0 to 1, so the curve's shape is the value's distribution.
    engine::Curve pitch = engine::Curve::linear(0, 1, 1, 1);
    engine::Curve volume = engine::Curve::linear(0, 1, 1, 1);
    engine::Curve pan = engine::Curve::linear(0, 0, 1, 0);
    engine::GainGroup mixingGroup;
    HapticType hapticPreset{};
    bool loops = false;
    bool startAtRandomTime = false;
};

/// A background loop with single sounds scattered over it.
struct CompoundSoundEvent {
    static void describe(engine::Type<CompoundSoundEvent>& type);

    bool hasBackgroundLoop() const { return !backgroundLoop.clipList.empty(); }
    bool hasRandomEvents() const { return !randomEvents.clipList.empty(); }
    void resetCountdown();

    std::string eventKey = "NewCompoundEvent";
    float minimumTimeDelay = 0.5f;
    float maximumTimeDelay = 1.5f;
    SoundEvent backgroundLoop{.eventKey = "NewCompoundEvent_BackgroundLoop"};
    SoundEvent randomEvents{.eventKey = "NewCompoundEvent_RandomSounds"};
    /// Game seconds until the next single sound.
    float eventCountdown = 0;
};
