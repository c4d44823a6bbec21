#pragma once

#include "engine/audio/Voice.h"

#include <AL/alc.h>

#include <map>
#include <vector>

namespace engine {

/// An open sound device, with the short sounds that it has been given so far. It must outlive its voices.
class AudioDevice {
public:
    /// Null when there is no device.
    static std::unique_ptr<AudioDevice> openDefault();
    static std::unique_ptr<AudioDevice> openLoopback(int framesPerSecond);

    bool isLoopback() const { return loopback; }
    /// For the loopback device: mixes interleaved left and right samples.
    void render(std::span<float> samples);
    void setPaused(bool pause);

    std::unique_ptr<Voice> makeVoice(SoundFile& file, double fromSeconds, bool loop);

    /// Lets a voice play to its end. The device runs a little behind the clock that says the sound is over.
    void ringOut(std::unique_ptr<Voice> voice) { tails.push_back(std::move(voice)); }
    void releaseFinishedTails();

private:
    struct Closer {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    static std::unique_ptr<AudioDevice> start(ALCdevice* opened, const ALCint* attributes, bool loopback);
    const SampleBuffer& decoded(SoundFile& file);

    // Each of these needs those above it until it is gone.
    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
    std::map<const SoundFile*, SampleBuffer> decodedFiles;
    std::vector<std::unique_ptr<Voice>> tails;
    bool loopback = false;
};

} // namespace engine
