#pragma once

#include <string>
#include <string_view>

namespace engine {

class SoundFile;

/// A cheap handle to a sound under `content/`, named by its path without ".ogg". Nothing is read until it is
/// used. An empty clip, like one whose file is missing or damaged, has no length and plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view path);
    /// For templates, where a missing file is reported with the line that names it.
    static AudioClip parse(std::string_view path);

    explicit operator bool() const { return sound != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view path() const;
    /// Seconds at pitch 1, from the file's header.
    float length() const;

    /// For the engine itself. Null for an empty clip.
    SoundFile* file() const { return sound; }

private:
    SoundFile* sound = nullptr;
};

} // namespace engine
