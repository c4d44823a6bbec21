#pragma once

#include "ui_framework/definitions/Catalogue.h"
#include "ui_framework/definitions/PulsiraDefinitions.h"

namespace Corvane::Pulsira {

/// A catalogue of audio lists.
class UIAudioAsset : public Catalogue<PulsiraDefinitions::AudioListDefinition> {
public:
    static void describe(engine::Type<UIAudioAsset>& type);

    bool hasListNamed(std::string_view listName) const { return findNamed(listName) != nullptr; }
    /// Null, with an error logged, when there is none.
    const PulsiraDefinitions::AudioListDefinition*
    GetAudioDefinitionWithName(std::string_view listName) const;

private:
    const PulsiraDefinitions::AudioListDefinition* findNamed(std::string_view listName) const;
};

/// Gives each category of sounds its gain group.
class UIAudioMixerAsset : public engine::Asset {
public:
    using MixerDefinition = PulsiraDefinitions::MixerDefinition;

    static void describe(engine::Type<UIAudioMixerAsset>& type);

    /// Null, with an error logged, unless the category's first definition has a group.
    const MixerDefinition* GetMixer(MixerDefinition::MixerCategory category) const;
    /// The definitions that have a group.
    int MixerCount() const;

private:
    std::vector<MixerDefinition> mixerDefinitions;
};

} // namespace Corvane::Pulsira
