#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

/// Longer sounds are streamed.
constexpr double longestDecodedSeconds = 5;

/// Discards standard error while it lives. The system's sound libraries complain there about every device
/// that they try and miss, and have no switch in common.
class MutedStandardError {
public:
    MutedStandardError() {
        if (const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
            if (original >= 0) {
                dup2(sink, STDERR_FILENO);
            }
            close(sink);
        }
    }

    ~MutedStandardError() {
        if (original >= 0) {
            dup2(original, STDERR_FILENO);
            close(original);
        }
    }

    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Covers what OpenAL would print later, from its own thread. A level that the user has set stays.
void turnOffLibraryLog() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::openDefault() {
    turnOffLibraryLog();
    const MutedStandardError muted;
    // Headphone filtering would colour every sound, for the sake of directions that a flat game lacks. The
    // game has no effects, and each of the context's 256 voices makes room for every send: 0.75 MiB.
    const std::array<ALCint, 5> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return start(alcOpenDevice(nullptr), attributes.data(), false);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int framesPerSecond) {
    turnOffLibraryLog();
    const MutedStandardError muted;
    const std::array<ALCint, 11> attributes{
        ALC_HRTF_SOFT,
        ALC_FALSE, //
        ALC_MAX_AUXILIARY_SENDS,
        0, //
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT, //
        ALC_FORMAT_TYPE_SOFT,
        ALC_FLOAT_SOFT, //
        ALC_FREQUENCY,
        framesPerSecond,
        0,
    };
    return start(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), true);
}

std::unique_ptr<AudioDevice> AudioDevice::start(ALCdevice* opened, const ALCint* attributes, bool loopback) {
    if (!opened) {
        return nullptr;
    }
    auto result = std::make_unique<AudioDevice>();
    result->loopback = loopback;
    result->device.reset(opened);
    result->context.reset(alcCreateContext(opened, attributes));
    if (!result->context || !alcMakeContextCurrent(result->context.get())) {
        return nullptr;
    }
    // Sources work out their own loudness; a voice's position only pans it.
    alDistanceModel(AL_NONE);
    return result;
}

void AudioDevice::Closer::operator()(ALCdevice* device) const {
    alcCloseDevice(device);
}

void AudioDevice::Closer::operator()(ALCcontext* context) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

void AudioDevice::render(std::span<float> samples) {
    alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void AudioDevice::setPaused(bool pause) {
    if (!loopback) {
        (pause ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get());
    }
}

std::unique_ptr<Voice> AudioDevice::makeVoice(SoundFile& file, double fromSeconds, bool loop) {
    const bool streams = file.format().seconds() > longestDecodedSeconds;
    return std::make_unique<Voice>(file, streams ? nullptr : &decoded(file), fromSeconds, loop);
}

const SampleBuffer& AudioDevice::decoded(SoundFile& file) {
    const auto [entry, isNew] = decodedFiles.try_emplace(&file);
    if (isNew) {
        const SoundFormat& format = file.format();
        std::vector<std::int16_t> samples(format.frames * format.channels);
        entry->second.fill(SoundDecoder(file).read(samples, false), format);
    }
    return entry->second;
}

void AudioDevice::releaseFinishedTails() {
    std::erase_if(tails, [](const auto& voice) { return !voice->isSounding(); });
}

} // namespace engine
