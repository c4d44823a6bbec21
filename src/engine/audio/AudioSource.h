#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/GainGroup.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioDevice;
class AudioListener;
struct VoiceSettings;

/// Plays a clip, and any number of one-shots over it, on the real clock. Disabling it stops them all.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    /// Starts `clip` from its beginning, or from where `setTime` put a stopped source. A source that is not
    /// active and enabled plays nothing.
    void play();
    /// Plays `shot` once, at `volume` times `loudness`, without disturbing what is playing.
    void playOneShot(AudioClip shot, float loudness = 1);
    void stop();
    void pause() { paused = true; }
    void resume() { paused = false; }

    /// True from `play` or `playOneShot` until the last sound ends, except between `pause` and `resume`.
    bool isPlaying() const;

    /// Seconds into the clip.
    float time() const;
    void setTime(float seconds);

    /// What the next `play` starts.
    AudioClip clip;
    bool playOnEnable = false;

    // These may change while it plays.

    /// 0 to 1.
    float volume = 1;
    /// A factor on both speed and tone.
    float pitch = 1;
    /// -1 is left and 1 is right.
    float pan = 0;
    bool loop = false;
    GainGroup group;
    /// How much the way from the listener counts for loudness and pan: 0 not at all, 1 in full.
    float positionalBlend = 0;
    /// Beyond this distance the positional share of the loudness halves with each doubling.
    float fullVolumeDistance = 3;
    bool ignoresListenerPause = false;

private:
    friend class Audio;
    struct Playback;

    void onEnable() override;
    void onDisable() override;

    void begin(AudioClip sound, double from, float loudness, bool isOneShot);
    void step(double seconds, const AudioListener* listener, AudioDevice* device);
    VoiceSettings settingsFor(const AudioListener* listener) const;

    std::vector<Playback> playbacks;
    float startTime = 0;
    bool paused = false;
};

} // namespace engine
