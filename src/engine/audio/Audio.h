#pragma once

#include "engine/base/Services.h"

#include <span>

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;

/// Keeps the sources in time and hands their sound to the device. There is no device until one is opened, and
/// the game cannot tell the difference.
class Audio {
public:
    static constexpr int loopbackFramesPerSecond = 44100;

    Audio();
    ~Audio();

    /// Sends the sound to the system's default device. False, with nothing printed, when there is none.
    bool openDefaultDevice();
    /// Sends the sound nowhere but to `renderLoopback`.
    bool openLoopbackDevice();
    /// Mixes the next stretch of sound, as interleaved left and right samples.
    void renderLoopback(std::span<float> samples);

    // For the engine itself

    void step();
    /// Holds every source where it is and rests the device.
    void setPaused(bool pause);

private:
    friend class AudioListener;
    friend class AudioSource;

    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    std::unique_ptr<AudioDevice> device;
    bool paused = false;
    bool justResumed = false;
};

inline Audio& audio() {
    return service<Audio>();
}

} // namespace engine
