/*
 * Gives out handles to sound files, which are shared by path through one table.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/base/Services.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace engine {
namespace {

// A map does not move its entries as it grows, so the pointers that clips hold stay good.
struct SoundFiles {
    std::map<std::string, SoundFile> byPath;
};

} // namespace

AudioClip::AudioClip(std::string_view path) {
    if (!path.empty()) {
        sound = &service<SoundFiles>().byPath.try_emplace(std::string(path), path).first->second;
    }
}

// An empty path gives an empty clip and does not throw.
AudioClip AudioClip::parse(std::string_view path) {
    const AudioClip clip(path);
    if (clip && !clip.sound->location()) {
        throw std::invalid_argument(fmt::format("there is no sound '{}'", path));
    }
    return clip;
}

std::string_view AudioClip::path() const {
    return sound ? sound->path() : std::string_view();
}

float AudioClip::length() const {
    return sound ? static_cast<float>(sound->format().seconds()) : 0;
}

} // namespace engine
