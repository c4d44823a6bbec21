#pragma once

#include "core/math/MathfE.h"
#include "engine/audio/AudioClip.h"
#include "engine/templates/Asset.h"

/// A data asset of clips to pick from at random.
class AudioClipsArray : public engine::Asset {
public:
    static void describe(engine::Type<AudioClipsArray>& type) {
        type.field("audioClips", &AudioClipsArray::audioClips);
    }

    engine::AudioClip GetRandomClip() const {
        return audioClips.empty() ? engine::AudioClip() : MathfE::RandomElement(audioClips);
    }

private:
    std::vector<engine::AudioClip> audioClips;
};
