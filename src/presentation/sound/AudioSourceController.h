#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

/// One source of the sound service's pool: it takes a clip, follows a place and fades its volume.
class AudioSourceController : public engine::Component {
public:
    /// How one play of a clip sounds.
    struct Settings {
        float volume = 1;
        float pitch = 1;
        float pan = 0;
        bool loops = false;
        bool startAtRandomTime = false;
        engine::GainGroup group;
    };

    /// While `SoundIsOn` is false the source takes the clip and the key but stays silent.
    void playClip(engine::AudioClip clip, const Settings& settings, std::string_view key,
                  engine::Object* location);
    bool isPlaying() const { return mySource && mySource->isPlaying(); }
    void stopSource() { mySource->stop(); }
    void restartSource() { mySource->play(); }
    float clipLength() const { return mySource->clip.length(); }
    float volume() const { return mySource->volume; }
    bool loops() const { return mySource->loop; }
    /// Moves the source there once.
    void setLocation(const engine::Object& location);

    /// In lower case. It stays after the clip has ended.
    const std::string& CurrentKey() const { return currentKey; }
    void setCurrentKey(std::string_view key);
    /// The game time at which it last began to play.
    double StartTime() const { return startTime; }

    /// Replaces any fade under way, whose completion is then never called. Works on a stopped source too.
    void fadeTo(float finalVolume, float seconds, engine::Action completion = {});
    void fadeToFullVolume(float seconds, engine::Action completion = {});
    /// From the full volume. On a stopped source these two do nothing, and never complete.
    void duckToVolume(float finalVolume, float seconds, engine::Action completion = {});
    void unDuck(float seconds, engine::Action completion = {});
    void cancelFades();

    bool SoundIsOn = false;
    /// The volume drawn for the current clip, to which fades return.
    float VolumeAtFull = 0;

private:
    void onCreate() override;
    void onFrame() override;

    engine::Tween moveVolume(float from, float to, float seconds, engine::Action completion);
    void duck(float from, float to, float seconds, engine::Action completion);

    engine::Ref<engine::AudioSource> mySource;
    engine::Ref<engine::Object> localTransform;
    std::string currentKey;
    double startTime = -1;
    engine::Tween fading;
    engine::Tween ducking;
};
