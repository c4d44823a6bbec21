#pragma once

#include "ui_framework/definitions/PulsiraDefinitions.h"

namespace Corvane::Pulsira::PulsiraClasses {

/// A component's reference to an audio list, written as its id.
struct InlineAudioList {
    static InlineAudioList parse(std::string_view id) { return {{id, id}}; }

    const std::string& Name() const { return audioListDefinition.Name(); }
    bool IsValid() const { return audioListDefinition.IsValid(); }
    void Play() const { audioListDefinition.Play(); }
    /// The list has an id that no catalogue of the main UI manager holds, or there is no such manager.
    bool AudioListOrManagerMissing() const;

    PulsiraDefinitions::AudioListDefinition audioListDefinition;
};

} // namespace Corvane::Pulsira::PulsiraClasses
