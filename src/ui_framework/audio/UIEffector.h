#pragma once

#include "engine/audio/AudioSource.h"
#include "ui_framework/audio/UIAudioAsset.h"

namespace Corvane::Pulsira {

/// Plays the framework's audio lists, on a pool of sources that grows when all are busy.
class UIEffector : public engine::Component {
public:
    static constexpr std::string_view EffectorSingletonKey = "EffectorSingleton";

    static void describe(engine::Type<UIEffector>& type);

    /// Null when the scenes have none.
    static UIEffector* Instance();

    /// Plays one of the list's clips at random; nothing when its category has no mixer.
    void PlayAudio(const PulsiraDefinitions::AudioListDefinition& list);

private:
    void onCreate() override;

    engine::AudioSource& NewEmitter();
    engine::AudioSource& NextFreeEmitter();

    std::shared_ptr<UIAudioMixerAsset> mixerAsset;
    std::vector<engine::Ref<engine::AudioSource>> emitters;
};

} // namespace Corvane::Pulsira
