#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct OggVorbis_File;

namespace engine {

/// What a sound file's header says. A frame is one sample for each channel.
struct SoundFormat {
    int channels = 1;
    int framesPerSecond = 1;
    std::int64_t frames = 0;

    double seconds() const { return static_cast<double>(frames) / framesPerSecond; }
};

/// The file behind all clips of one path. Whatever is wrong with it is logged once.
class SoundFile {
public:
    explicit SoundFile(std::string_view path) : clipPath(path) {}

    std::string_view path() const { return clipPath; }
    std::optional<std::string> location() const;
    /// Has no frames when the file is missing or damaged.
    const SoundFormat& format();

    void reportFault(std::string_view fault);

private:
    std::string clipPath;
    std::optional<SoundFormat> header;
    bool faulty = false;
};

/// Reads the samples of a sound file.
class SoundDecoder {
public:
    explicit SoundDecoder(SoundFile& file);

    const SoundFormat& format() const { return header; }
    void seek(std::int64_t frame);

    /// Fills `samples` with interleaved frames, going round to the start if `loop` is set. Answers the part
    /// it filled, which is shorter at the end of the sound or where the file is damaged.
    std::span<std::int16_t> read(std::span<std::int16_t> samples, bool loop);

private:
    void open(const std::string& location);
    /// Reads that many frames from `nextFrame` on into `samples`, or gives up.
    bool readFrames(std::int16_t* samples, std::int64_t count);
    void giveUp(std::string_view fault);

    SoundFile& file;
    std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> handle;
    SoundFormat header;
    std::int64_t nextFrame = 0;
};

} // namespace engine
