#pragma once

#include "engine/audio/SoundFile.h"

#include <array>

namespace engine {

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool held = false;
    bool loop = false;
};

/// Samples that the device holds.
class SampleBuffer {
public:
    SampleBuffer();
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    void fill(std::span<const std::int16_t> samples, const SoundFormat& format) const;
    unsigned id() const { return buffer; }

private:
    unsigned buffer = 0;
};

/// One sound on the device. It starts at its first `update`, and falls silent when it is destroyed.
class Voice {
public:
    /// Plays from `decoded`, which holds the whole sound and outlives the voice; without that, it streams.
    Voice(SoundFile& file, const SampleBuffer* decoded, double fromSeconds, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void update(const VoiceSettings& settings);
    bool loops() const { return looping; }
    bool isSounding() const;

private:
    /// Together the chunks last a second and a half, which carries the music over a slow load.
    struct Stream {
        static constexpr int chunkFrames = 8192;

        explicit Stream(SoundFile& file) : decoder(file) {}

        SoundDecoder decoder;
        std::array<SampleBuffer, 8> chunks;
        std::size_t chunksRead = 0;
    };

    void place(float gain, float pan) const;
    void feedStream();
    int query(int property) const;

    unsigned source = 0;
    bool stereo;
    bool looping;
    std::unique_ptr<Stream> stream;
};

} // namespace engine
