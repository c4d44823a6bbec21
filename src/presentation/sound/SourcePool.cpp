/*
 * Hands out audio sources from a set that fill creates up front. nextController tries three
 * choices in order: a free source, the one with the oldest sound that may be cut, and the first
 * source whatever it plays. The key on a source decides much of this, so music that is silent for
 * now keeps its source from being taken as free. Null entries stay in the list, and the searches
 * step over them.
 */
#include "presentation/sound/SourcePool.h"

#include "core/logging/ZDebug.h"
#include "core/text/Text.h"

void SourcePool::fill(const engine::Object& sourceTemplate, int count, engine::Object* parent) {
    for (int made = 0; made < count; ++made) {
        engine::Object& copy = engine::instantiate(sourceTemplate, parent);
        copy.setLocalPosition(engine::Vec3(0));
        effectSources.emplace_back(copy.get<AudioSourceController>());
    }
}

AudioSourceController* SourcePool::nextController(const Test& isWaiting) {
    if (effectSources.empty()) {
        ZDebug::LogError("[SoundController] We're somehow asking for the next controller before we've "
                         "actually created any controllers. WAT?");
        return nullptr;
    }
    AudioSourceController* source = nextFree(isWaiting);
    source = source ? source : oldestCullable();
    // Reached only when no source has a key that may be cut, so even music can give way here.
    source = source ? source : effectSources.front().get();
    if (!source) {
        ZDebug::LogError("[SoundController] Failed to find any valid AudioSourceControllers");
        return nullptr;
    }
    // A fade meant for the last sound would silence and stop the next.
    source->cancelFades();
    source->stopSource();
    return source;
}

AudioSourceController* SourcePool::nextFree(const Test& isWaiting) {
    for (std::size_t step = 0; step < effectSources.size(); ++step) {
        // The search starts after the last free source handed out and wraps round: with 4 sources
        // and currentIndex 3 it looks at 3, 0, 1, 2. Taking 0 makes the next search start at 1.
        const std::size_t index = (currentIndex + step) % effectSources.size();
        AudioSourceController* source = effectSources[index];
        if (!source) {
            ZDebug::LogError("[SoundController] controllers has a null entry at index: {}", index);
        } else if (!source->isPlaying() && !soundKeys::isMusic(source->CurrentKey()) && !isWaiting(*source)) {
            currentIndex = (index + 1) % effectSources.size();
            return source;
        }
    }
    return nullptr;
}

AudioSourceController* SourcePool::oldestCullable() const {
    AudioSourceController* oldest = nullptr;
    for (AudioSourceController* source : all()) {
        // Whether the source is playing makes no difference here. Of equal start times the source
        // made first wins.
        if (soundKeys::canCull(source->CurrentKey()) &&
            (!oldest || source->StartTime() < oldest->StartTime())) {
            oldest = source;
        }
    }
    return oldest;
}

AudioSourceController* SourcePool::find(const Test& test) const {
    for (AudioSourceController* source : effectSources) {
        if (source && test(*source)) {
            return source;
        }
    }
    return nullptr;
}

std::vector<AudioSourceController*> SourcePool::all() const {
    std::vector<AudioSourceController*> present(effectSources.begin(), effectSources.end());
    std::erase(present, nullptr);
    return present;
}

std::vector<AudioSourceController*> SourcePool::playing(std::string_view key) const {
    std::vector<AudioSourceController*> sources = all();
    // A silent source may still carry its last key, so a matching key alone is not enough.
    std::erase_if(sources, [key](const AudioSourceController* source) {
        return !source->isPlaying() || !text::equalsIgnoringCase(source->CurrentKey(), key);
    });
    return sources;
}
