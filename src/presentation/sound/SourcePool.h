#pragma once

#include "presentation/sound/AudioSourceController.h"

/// What the beginning and end of a lower-case key say about its sound.
namespace soundKeys {

constexpr bool isMusic(std::string_view key) {
    return key.starts_with("music_");
}

constexpr bool isMusicLayer(std::string_view key) {
    return key.starts_with("music_layer_");
}

constexpr bool isVoice(std::string_view key) {
    return key.starts_with("vo_");
}

/// Whether the sound may be cut off to make room for another.
constexpr bool canCull(std::string_view key) {
    return !isMusic(key) && !(key.starts_with("ambient_") && key.ends_with("loop"));
}

} // namespace soundKeys

/// The fixed set of sources that all sounds share, and the choice of the one that plays next.
class SourcePool {
public:
    using Test = std::function<bool(const AudioSourceController&)>;

    void fill(const engine::Object& sourceTemplate, int count, engine::Object* parent);

    /// The next free source in turn, else the oldest that may be culled, else the first. It comes stopped.
    /// A silent source counts as free unless it holds music or `isWaiting` says so.
    AudioSourceController* nextController(const Test& isWaiting);

    /// The first source that passes, in the order they were made.
    AudioSourceController* find(const Test& test) const;
    std::vector<AudioSourceController*> all() const;
    /// The sources that are playing `key`, whatever its case.
    std::vector<AudioSourceController*> playing(std::string_view key) const;

private:
    AudioSourceController* nextFree(const Test& isWaiting);
    AudioSourceController* oldestCullable() const;

    std::vector<engine::Ref<AudioSourceController>> effectSources;
    std::size_t currentIndex = 0;
};
