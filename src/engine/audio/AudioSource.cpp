/*
 * Plays a source's clip and any number of one-shots over it. Each sound is a `Playback` whose
 * position is moved on by the clock in `step`, with or without a device. With one, a voice is made
 * when first needed and given fresh settings on each step. Sounds that reach their end are removed
 * after the loop, and their voices are left to ring out.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"

#include <cmath>

namespace engine {
namespace {

// The lower limit is above 0, so a sound that is not held always moves on towards its end.
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 8;

} // namespace

/// One sound under way. The clock decides where it stands and when it ends; the voice merely follows.
struct AudioSource::Playback {
    SoundFile* file;
    // Seconds into the sound at pitch 1, and where a new voice starts.
    double position;
    float loudness;
    bool isOneShot;
    // Lets `advance` skip the frame in which the sound was started.
    std::int64_t startFrame = time::frame();
    bool ended = false;
    std::unique_ptr<Voice> voice;

    void sound(AudioDevice& device, const VoiceSettings& settings) {
        // A stream has read ahead, round its end or not, so a change of mind takes a new voice.
        if (!voice || voice->loops() != settings.loop) {
            voice = device.makeVoice(*file, position, settings.loop);
        }
        voice->update(settings);
    }

    void advance(double seconds, const VoiceSettings& settings) {
        // The time that a frame covers went by before anything was started in it.
        if (settings.held || startFrame == time::frame()) {
            return;
        }
        const double length = file->format().seconds();
        // At pitch 2, half a second of real time moves the sound on by a whole one.
        position += seconds * settings.pitch;
        if (settings.loop) {
            // Keeps the overshoot: in a loop of 2 seconds, 1.9 plus 0.3 continues at 0.2. The
            // length is never 0 here, since `begin` turns such sounds away.
            position = std::fmod(position, length);
        } else {
            ended = time::hasReached(position, length);
        }
    }
};

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip);
    type.field("playOnEnable", &AudioSource::playOnEnable);
    type.field("volume", &AudioSource::volume);
    type.field("pitch", &AudioSource::pitch);
    type.field("pan", &AudioSource::pan);
    type.field("loop", &AudioSource::loop);
    type.field("group", &AudioSource::group);
    type.field("positionalBlend", &AudioSource::positionalBlend);
    type.field("fullVolumeDistance", &AudioSource::fullVolumeDistance);
    type.field("ignoresListenerPause", &AudioSource::ignoresListenerPause);
    type.method("play", &AudioSource::play);
    type.method("playOneShot", [](AudioSource& source, AudioClip shot) { source.playOneShot(shot); });
    type.method("stop", &AudioSource::stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

// Starts the clip over, but lets one-shots play on. The time chosen with `setTime` is used once;
// the next call begins at 0 again.
void AudioSource::play() {
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.isOneShot; });
    paused = false;
    begin(clip, std::exchange(startTime, 0.0f), 1, false);
}

void AudioSource::playOneShot(AudioClip shot, float loudness) {
    begin(shot, 0, loudness, true);
}

// Does nothing on a disabled source or for a clip without length, such as an empty one.
void AudioSource::begin(AudioClip sound, double from, float loudness, bool isOneShot) {
    if (isAlive() && isActiveAndEnabled() && sound.length() > 0) {
        playbacks.push_back({sound.file(), from, loudness, isOneShot});
    }
}

// Drops the voices along with the playbacks, one-shots included, and does not let them ring out.
void AudioSource::stop() {
    playbacks.clear();
    startTime = 0;
    paused = false;
}

bool AudioSource::isPlaying() const {
    return !paused && !playbacks.empty();
}

// One-shots do not count. With no clip under way, this is where the next `play` will begin.
float AudioSource::time() const {
    const auto playing = std::ranges::find(playbacks, false, &Playback::isOneShot);
    return playing == playbacks.end() ? startTime : static_cast<float>(playing->position);
}

void AudioSource::setTime(float seconds) {
    const auto playing = std::ranges::find(playbacks, false, &Playback::isOneShot);
    if (playing == playbacks.end()) {
        startTime = std::clamp(seconds, 0.0f, clip.length());
    } else {
        playing->position = std::clamp<double>(seconds, 0, playing->file->format().seconds());
        // The old voice would go on from its old place. The next `step` makes one at the new
        // position.
        playing->voice.reset();
    }
}

void AudioSource::onEnable() {
    audio().sources.push_back(this);
    if (playOnEnable) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
    std::erase(audio().sources, this);
}

void AudioSource::step(double seconds, const AudioListener* listener, AudioDevice* device) {
    for (Playback& playback : playbacks) {
        VoiceSettings settings = settingsFor(listener);
        settings.gain *= std::max(playback.loudness, 0.0f);
        settings.loop = loop && !playback.isOneShot;
        if (device) {
            // Comes before `advance`, so a new voice starts where the sound stands now, and an
            // ending sound has a voice to hand over.
            playback.sound(*device, settings);
        }
        playback.advance(seconds, settings);
        if (device && playback.ended) {
            device->ringOut(std::move(playback.voice));
        }
    }
    std::erase_if(playbacks, [](const Playback& playback) { return playback.ended; });
}

// Loudness and pan are worked out here from the distance on the x and y axes. Without a listener
// the distance is 0, which leaves full volume and the source's own pan.
VoiceSettings AudioSource::settingsFor(const AudioListener* listener) const {
    // Depth only orders the drawing, so it does not make a sound farther away.
    const Vec2 way = listener ? Vec2(object().position() - listener->object().position()) : Vec2(0);
    const float distance = glm::length(way);
    // Never 0, so both divisions below are sound even when source and listener share a place.
    const float reach = std::max({distance, fullVolumeDistance, 0.001f});
    // With a full volume distance of 5, a source 10 away has a falloff of 0.5; a `positionalBlend`
    // of 0.5 softens that to 0.75. Within the full distance the pan still shifts gradually: 3 to
    // the right gives 3 / 5, or 0.6.
    const float falloff = distance > fullVolumeDistance ? fullVolumeDistance / reach : 1;
    return {
        .gain = clamp01(volume) * group.gain() * lerp(1.0f, falloff, positionalBlend),
        .pitch = std::clamp(pitch, lowestPitch, highestPitch),
        .pan = std::clamp(pan + lerp(0.0f, way.x / reach, positionalBlend), -1.0f, 1.0f),
        .held = paused || (listener && listener->paused && !ignoresListenerPause),
    };
}

} // namespace engine
