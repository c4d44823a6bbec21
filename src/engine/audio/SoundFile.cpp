#include "engine/audio/SoundFile.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <utility>

namespace engine {

std::optional<std::string> SoundFile::location() const {
    return resources::locate(clipPath + ".ogg");
}

const SoundFormat& SoundFile::format() {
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

SoundDecoder::SoundDecoder(SoundFile& file) : file(file), handle(nullptr, sf_close) {
    const std::optional<std::string> location = file.location();
    if (!location) {
        giveUp("there is no such file");
        return;
    }
    SF_INFO info{};
    handle.reset(sf_open(location->c_str(), SFM_READ, &info));
    // A file that has lost its end claims the greatest possible length.
    if (!handle || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
        giveUp("the file is damaged");
    } else if (info.channels > 2) {
        giveUp("it is neither mono nor stereo");
    } else {
        header = {info.channels, info.samplerate, info.frames};
    }
}

void SoundDecoder::seek(std::int64_t frame) {
    if (handle && frame != nextFrame && sf_seek(handle.get(), frame, SEEK_SET) < 0) {
        giveUp("the file is damaged");
    }
    nextFrame = frame;
}

std::span<std::int16_t> SoundDecoder::read(std::span<std::int16_t> samples, bool loop) {
    const std::int64_t wanted = std::ssize(samples) / header.channels;
    std::int64_t filled = 0;
    while (handle && filled < wanted && (loop || nextFrame < header.frames)) {
        if (nextFrame >= header.frames) {
            seek(0);
            continue;
        }
        const std::int64_t count = std::min(wanted - filled, header.frames - nextFrame);
        if (sf_readf_short(handle.get(), &samples[filled * header.channels], count) == count) {
            filled += count;
            nextFrame += count;
        } else {
            giveUp("the file is damaged");
        }
    }
    return samples.first(filled * header.channels);
}

void SoundDecoder::giveUp(std::string_view fault) {
    handle.reset();
    file.reportFault(fault);
}

} // namespace engine
