/*
 * Looks up audio lists by name and mixer definitions by category, with a linear search in which
 * the first match wins. Failed lookups through the two Get methods log an error and answer null,
 * so callers must test the pointer. What they return points into the asset's own vector and holds
 * only while that vector is unchanged.
 */
#include "ui_framework/audio/UIAudioAsset.h"

#include "engine/base/Log.h"

namespace Corvane::Pulsira {

using PulsiraDefinitions::AudioListDefinition;

void UIAudioAsset::describe(engine::Type<UIAudioAsset>& type) {
    type.field("audioLists", &UIAudioAsset::entries);
}

const AudioListDefinition* UIAudioAsset::GetAudioDefinitionWithName(std::string_view listName) const {
    const AudioListDefinition* list = findNamed(listName);
    if (!list) {
        engine::log::error("Definition with string {} not found!", listName);
    }
    return list;
}

const AudioListDefinition* UIAudioAsset::findNamed(std::string_view listName) const {
    const auto found = std::ranges::find(entries, listName, &AudioListDefinition::Name);
    return found == entries.end() ? nullptr : &*found;
}

void UIAudioMixerAsset::describe(engine::Type<UIAudioMixerAsset>& type) {
    type.field("mixerDefinitions", &UIAudioMixerAsset::mixerDefinitions);
}

auto UIAudioMixerAsset::GetMixer(MixerDefinition::MixerCategory category) const -> const MixerDefinition* {
    if (mixerDefinitions.empty()) {
        engine::log::error("Not categories in the asset!");
        return nullptr;
    }
    const auto found = std::ranges::find(mixerDefinitions, category, &MixerDefinition::category);
    // Of two definitions for one category, a first one without a mixer gives null even if the
    // second has one.
    if (found == mixerDefinitions.end() || !found->Valid()) {
        engine::log::error(
            "Could not find a mixer using the category: {}. Or the mixer has no mixer defined.",
            engine::enumName(category));
        return nullptr;
    }
    return &*found;
}

int UIAudioMixerAsset::MixerCount() const {
    // Counts definitions, not categories: two valid ones for the same category make 2.
    return static_cast<int>(std::ranges::count_if(mixerDefinitions, &MixerDefinition::Valid));
}

} // namespace Corvane::Pulsira
