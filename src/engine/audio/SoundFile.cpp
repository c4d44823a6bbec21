/*
 * Finds Ogg Vorbis files, checks them and decodes them to 16-bit samples. A SoundDecoder opens its
 * file on construction, and each failure ends in giveUp, which drops the handle and passes the
 * message to the SoundFile. With no handle, later reads come back empty. SoundFile::format makes a
 * short-lived decoder the first time to learn the header, then answers from its copy.
 */
#include "engine/audio/SoundFile.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace engine {
namespace {

// ov_clear closes the file and frees what the library holds inside the struct, but not the struct
// itself.
void closeVorbis(OggVorbis_File* file) {
    ov_clear(file);
    delete file;
}

/// The length of the page that starts at `page` of `bytes`, if its header is all there.
std::optional<std::size_t> pageLength(std::string_view bytes, std::size_t page) {
    constexpr std::size_t segmentCountAt = 26;
    if (page + segmentCountAt >= bytes.size()) {
        return std::nullopt;
    }
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[page + at]); };
    const std::size_t segments = byte(segmentCountAt);
    const std::size_t header = segmentCountAt + 1 + segments;
    if (page + header > bytes.size()) {
        return std::nullopt;
    }
    // The table after the fixed part gives each segment's size in a byte: with two segments of 255
    // and 10 the header is 29 bytes and the page 294.
    std::size_t length = header;
    for (std::size_t segment = 0; segment < segments; ++segment) {
        length += byte(segmentCountAt + 1 + segment);
    }
    return length;
}

/// Whether the file ends with the whole of its stream's last page. The decoder plays a file that has lost
/// its end up to the last page that it still finds, and would take it for a shorter sound.
bool endsOnTheLastPage(const std::string& location) {
    // A page holds at most 255 segments of 255 bytes beside its header.
    constexpr std::streamoff longestPage = 27 + 255 + 255 * 255;
    constexpr std::size_t flagsAt = 5;
    constexpr unsigned char lastPageFlag = 4;
    std::ifstream file(location, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size <= 0) {
        return false;
    }
    const std::streamoff start = std::max<std::streamoff>(0, size - longestPage);
    std::string tail(static_cast<std::size_t>(size - start), '\0');
    file.seekg(start);
    if (!file.read(tail.data(), std::ssize(tail))) {
        return false;
    }
    // Goes backwards, since "OggS" may also turn up by chance inside sound data; only a page that
    // reaches exactly to the end of the file counts. Page 0 ends the search explicitly, because
    // page - 1 would wrap round and start it again from the end.
    for (std::size_t page = tail.rfind("OggS"); page != std::string::npos;
         page = page == 0 ? std::string::npos : tail.rfind("OggS", page - 1)) {
        if (pageLength(tail, page) == tail.size() - page) {
            return (static_cast<unsigned char>(tail[page + flagsAt]) & lastPageFlag) != 0;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> SoundFile::location() const {
    return resources::locate(clipPath + ".ogg");
}

const SoundFormat& SoundFile::format() {
    // A file that failed leaves a header with 0 frames here, which is kept too, so it is not
    // opened again just for its format.
    if (!header) {
        header = SoundDecoder(*this).format();
    }
    return *header;
}

void SoundFile::reportFault(std::string_view fault) {
    if (!std::exchange(faulty, true)) {
        log::error("Cannot play '{}.ogg': {}", clipPath, fault);
    }
}

SoundDecoder::SoundDecoder(SoundFile& file) : file(file), handle(nullptr, closeVorbis) {
    const std::optional<std::string> location = file.location();
    if (!location) {
        giveUp("there is no such file");
        return;
    }
    open(*location);
}

void SoundDecoder::open(const std::string& location) {
    // Held with the ordinary deleter until it has opened, so that a failed open frees the struct
    // without calling ov_clear.
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(location.c_str(), opened.get()) != 0) {
        giveUp("the file is damaged");
        return;
    }
    handle.reset(opened.release());
    const vorbis_info* info = ov_info(handle.get(), -1);
    const std::int64_t frames = ov_pcm_total(handle.get(), -1);
    // ov_pcm_total answers a negative number on failure. Past this check frames is above 0, which
    // read needs to get anywhere when it loops.
    if (!info || frames <= 0 || !endsOnTheLastPage(location)) {
        giveUp("the file is damaged");
    } else if (info->channels > 2) {
        giveUp("it is neither mono nor stereo");
    } else {
        // Set only once all checks have passed. Until then the default of one channel stands, so
        // read never divides by zero.
        header = {info->channels, static_cast<int>(info->rate), frames};
    }
}

void SoundDecoder::seek(std::int64_t frame) {
    // Going to the frame that comes next anyway costs no seek in the file.
    if (handle && frame != nextFrame && ov_pcm_seek(handle.get(), frame) != 0) {
        giveUp("the file is damaged");
    }
    nextFrame = frame;
}

std::span<std::int16_t> SoundDecoder::read(std::span<std::int16_t> samples, bool loop) {
    const std::int64_t wanted = std::ssize(samples) / header.channels;
    std::int64_t filled = 0;
    // With 100 frames in the sound, nextFrame at 90 and 30 wanted, a looping read takes 10 frames,
    // seeks to 0 and takes 20 more. Without loop it stops after the 10.
    while (handle && filled < wanted && (loop || nextFrame < header.frames)) {
        if (nextFrame >= header.frames) {
            seek(0);
            continue;
        }
        const std::int64_t count = std::min(wanted - filled, header.frames - nextFrame);
        if (readFrames(&samples[filled * header.channels], count)) {
            filled += count;
            nextFrame += count;
        } else {
            // Drops the handle, which ends the loop; frames from earlier rounds are still
            // returned, those of the failed one are not.
            giveUp("the file is damaged");
        }
    }
    return samples.first(filled * header.channels);
}

bool SoundDecoder::readFrames(std::int16_t* samples, std::int64_t count) {
    constexpr int littleEndian = 0;
    constexpr int twoBytes = 2;
    constexpr int isSigned = 1;
    const std::int64_t frameBytes = header.channels * twoBytes;
    auto* into = reinterpret_cast<char*>(samples);
    // Each call decodes at most one packet.
    for (std::int64_t left = count * frameBytes; left > 0;) {
        int section = 0;
        const long bytes =
            ov_read(handle.get(), into, static_cast<int>(std::min<std::int64_t>(left, 1 << 20)), littleEndian,
                    twoBytes, isSigned, &section);
        // A hole is a gap in the data that decoding can go on from, so it does not count as a
        // failure.
        if (bytes == OV_HOLE) {
            continue;
        }
        // Zero means the end of the file, which is a failure here because count never goes beyond
        // the frames that the header promised.
        if (bytes <= 0) {
            return false;
        }
        into += bytes;
        left -= bytes;
    }
    return true;
}

void SoundDecoder::giveUp(std::string_view fault) {
    handle.reset();
    file.reportFault(fault);
}

} // namespace engine
