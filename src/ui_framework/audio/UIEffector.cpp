/*
 * Turns an audio list into a playing source: the list's category picks the mixer route, and the
 * first idle emitter takes the clip. Emitters are created up front, one for each valid mixer
 * definition, and more are added when none is idle. Instance finds the player through the key that
 * onCreate registers, or by searching the scenes while that key has no value.
 */
#include "ui_framework/audio/UIEffector.h"

#include "engine/scene/Scenes.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/PulsiraExtensions.h"

namespace Corvane::Pulsira {

void UIEffector::describe(engine::Type<UIEffector>& type) {
    type.field("mixerAsset", &UIEffector::mixerAsset);
}

UIEffector* UIEffector::Instance() {
    if (PLSR::ValueExists(EffectorSingletonKey)) {
        return PLSR::GetValue<engine::Ref<UIEffector>>(EffectorSingletonKey);
    }
    return engine::scenes().find<UIEffector>();
}

void UIEffector::onCreate() {
    PLSR::Responder(EffectorSingletonKey, [this] { return this; }, *this);
    for (int missing = mixerAsset ? mixerAsset->MixerCount() : 0; missing > 0; --missing) {
        NewEmitter();
    }
}

void UIEffector::PlayAudio(const PulsiraDefinitions::AudioListDefinition& list) {
    const auto* route = mixerAsset ? mixerAsset->GetMixer(list.Category()) : nullptr;
    if (!route) {
        return;
    }
    engine::AudioSource& source = NextFreeEmitter();
    // A pooled emitter still carries the settings of its last sound, so group, pause rule, clip
    // and volume are set again before play.
    source.group = route->mixer;
    source.ignoresListenerPause = route->ignoreListenerPause;
    source.clip = PulsiraExtensions::Random(list.AudioClips());
    source.volume = list.Volume();
    source.play();
}

engine::AudioSource& UIEffector::NewEmitter() {
    return *emitters.emplace_back(engine::Object::create("Audio Emitter").add<engine::AudioSource>());
}

engine::AudioSource& UIEffector::NextFreeEmitter() {
    // Emitters belong to the scene that was active when they were made, and end with it.
    std::erase(emitters, nullptr);
    // Dereferences each entry, so the null ones must be erased first.
    const auto idle = std::ranges::find_if(emitters, [](const auto& source) { return !source->isPlaying(); });
    return idle == emitters.end() ? NewEmitter() : **idle;
}

} // namespace Corvane::Pulsira
