#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"

/// Plays a sound key when its object is created or enabled, or when an event calls `playSound`.
class SoundEventPlayer : public engine::Component {
public:
    static void describe(engine::Type<SoundEventPlayer>& type);

    virtual void playSound();

    SoundKey soundKey;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    bool hapticsToggle = false;

private:
    bool playOnEnable = false;
    bool playOnAwake = false;
    /// Plays at this object, whatever `locationTransform` says.
    bool localTransform = false;
    /// Plays as a loop whose id is the key.
    bool loops = false;
    bool stopLoopOnDisable = false;
    engine::Ref<engine::Object> locationTransform;
};

/// Asks for its key as music.
class MusicEventPlayer : public SoundEventPlayer {
public:
    static void describe(engine::Type<MusicEventPlayer>& type);

    void playSound() override;

private:
    float crossfadeDelay = 1;
};

/// Plays its key at the terrain row that it stands in, and nowhere else.
class SoundEventPlayerTerrainSlice : public SoundEventPlayer {
public:
    void playSound() override;
};

/// Plays its key once, at the listener.
class SoundOnEvent : public SoundEventPlayer {
public:
    void playSound() override;
};

/// Lets the events of an animation play sounds.
class AnimationPlaySound : public engine::Component {
public:
    static void describe(engine::Type<AnimationPlaySound>& type);

    void PlaySound() { PlaySoundWithKey(soundKey); }
    void PlaySoundWithKey(std::string_view key);

private:
    SoundKey soundKey;
};
