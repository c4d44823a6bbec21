/*
 * Keeps each enabled listener in the audio service's list, in order of enabling, so that the front
 * one counts.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioListener::describe(Type<AudioListener>& type) {
    type.field("paused", &AudioListener::paused);
}

void AudioListener::onEnable() {
    audio().listeners.push_back(this);
}

void AudioListener::onDisable() {
    std::erase(audio().listeners, this);
}

} // namespace engine
