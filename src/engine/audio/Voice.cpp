#include "engine/audio/Voice.h"

#include "engine/base/Math.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cmath>

namespace engine {
namespace {

// The library gives each speaker 0.6 of a centred mono sound, but all of its side of a stereo one. Making
// that up keeps effects and music in the balance that their files have.
constexpr float centredMonoGain = 1 / 0.6f;
constexpr float highestGain = 4;
/// Where the library's stereo speakers stand, to either side of straight ahead.
constexpr float speakerAngle = radians(30);
/// The bearing at which a mono sound is in one speaker alone.
constexpr float fullPanAngle = radians(60);

} // namespace

SampleBuffer::SampleBuffer() {
    alGenBuffers(1, &buffer);
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &buffer);
}

void SampleBuffer::fill(std::span<const std::int16_t> samples, const SoundFormat& format) const {
    alBufferData(buffer, format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.framesPerSecond);
}

Voice::Voice(SoundFile& file, const SampleBuffer* decoded, double fromSeconds, bool loop)
    : stereo(file.format().channels == 2), looping(loop) {
    const SoundFormat& format = file.format();
    const auto firstFrame =
        std::min(static_cast<std::int64_t>(fromSeconds * format.framesPerSecond), format.frames - 1);
    alGenSources(1, &source);
    alSourcef(source, AL_MAX_GAIN, highestGain);
    if (decoded) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(decoded->id()));
        alSourcei(source, AL_LOOPING, loop);
        alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(firstFrame));
    } else {
        stream = std::make_unique<Stream>(file);
        stream->decoder.seek(firstFrame);
    }
}

Voice::~Voice() {
    alDeleteSources(1, &source);
}

void Voice::update(const VoiceSettings& settings) {
    place(settings.gain, settings.pan);
    alSourcef(source, AL_PITCH, settings.pitch);

    if (stream) {
        const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
        feedStream();
        // A stream stops by itself during a long stall, and has to begin anew with its fresh chunks.
        if (ranDry && query(AL_BUFFERS_QUEUED) > 0) {
            alSourceRewind(source);
        }
    }
    if (settings.held) {
        alSourcePause(source);
    } else if (const int state = query(AL_SOURCE_STATE); state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(source);
    }
}

bool Voice::isSounding() const {
    return query(AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::place(float gain, float pan) const {
    if (stereo) {
        // Panning draws the far channel over to the near speaker. These angles run anticlockwise.
        const std::array angles{speakerAngle * std::min(1 - 2 * pan, 1.0f),
                                -speakerAngle * std::min(1 + 2 * pan, 1.0f)};
        alSourcefv(source, AL_STEREO_ANGLES, angles.data());
        alSourcef(source, AL_GAIN, gain / (1 + std::abs(pan)));
    } else {
        alSource3f(source, AL_POSITION, std::sin(pan * fullPanAngle), 0, -std::cos(pan * fullPanAngle));
        alSourcef(source, AL_GAIN, gain * lerp(centredMonoGain, 1.0f, std::sqrt(std::abs(pan))));
    }
}

void Voice::feedStream() {
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source, 1, &chunk);
    }
    const SoundFormat& format = stream->decoder.format();
    std::array<std::int16_t, 2 * Stream::chunkFrames> scratch;
    for (int queued = query(AL_BUFFERS_QUEUED); queued < std::ssize(stream->chunks); ++queued) {
        const auto samples =
            stream->decoder.read(std::span(scratch).first(Stream::chunkFrames * format.channels), looping);
        if (samples.empty()) {
            return;
        }
        // Chunks come back in the order they went in, so the next in the ring is always free.
        const SampleBuffer& chunk = stream->chunks[stream->chunksRead++ % stream->chunks.size()];
        chunk.fill(samples, format);
        const ALuint id = chunk.id();
        alSourceQueueBuffers(source, 1, &id);
    }
}

int Voice::query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace engine
