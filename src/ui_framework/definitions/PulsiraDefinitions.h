#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/GainGroup.h"

/// The entries of the framework's catalogues. A component holds a copy of an entry, which looks its current
/// values up by id in the UI manager's catalogues, and falls back on its own when they are not there.
namespace Corvane::Pulsira::PulsiraDefinitions {

// The names of placeholders, which are never valid.
inline constexpr std::string_view NO_EVENTS = "NO_EVENTS";
inline constexpr std::string_view NO_MENUS = "NO_MENUS";
inline constexpr std::string_view NO_AUDIOS = "NO_AUDIOS";
inline constexpr std::string_view NO_MANAGER = "NO_MANAGER";

/// A name that may change under an id that does not. In a file, the id is the name unless it is given.
struct Definition {
    Definition() = default;
    /// With a new random id.
    explicit Definition(std::string_view name);
    Definition(std::string_view name, std::string_view id) : name(name), id(id) {}

    /// Whether the manager offers it to those who look it up.
    bool isPublished() const { return !id.empty() && !name.empty(); }

    std::string name;
    std::string id;
};

/// An event of the radio.
struct EventDefinition : Definition {
    using Definition::Definition;
    static void describe(engine::Type<EventDefinition>& type);

    const std::string& Name() const;
    bool IsValid() const;
};

/// A menu, by which views are shown and hidden.
struct MenuDefinition : Definition {
    using Definition::Definition;
    static void describe(engine::Type<MenuDefinition>& type);

    /// "Category - MenuName", or the bare saved name when no catalogue holds the id.
    std::string Name() const;
    const std::string& MenuName() const;
    /// Empty when no catalogue holds the id.
    std::string_view Category() const;
    bool IsValid() const;
};

/// Where the sounds of one category go.
struct MixerDefinition {
    // clang-format off
    enum class MixerCategory {
        Master,
        UI1, UI2, UI3, UI4, UI5, UI6, UI7, UI8, UI9, UI10,
        Game1, Game2, Game3, Game4, Game5, Game6, Game7, Game8, Game9, Game10,
    };
    // clang-format on

    static void describe(engine::Type<MixerDefinition>& type);

    bool Valid() const { return static_cast<bool>(mixer); }

    MixerCategory category = MixerCategory::Master;
    engine::GainGroup mixer;
    bool ignoreListenerPause = false;
};

/// A set of clips, of which each play picks one.
class AudioListDefinition : public Definition {
public:
    using Definition::Definition;
    static void describe(engine::Type<AudioListDefinition>& type);

    const std::string& Name() const { return current().name; }
    const std::vector<engine::AudioClip>& AudioClips() const { return current().audioClips; }
    float Volume() const { return current().volume; }
    MixerDefinition::MixerCategory Category() const { return current().mixerCategory; }
    bool IsValid() const;

    /// Does nothing for an invalid list, or without a `UIEffector`.
    void Play() const;

private:
    const AudioListDefinition& current() const;

    std::vector<engine::AudioClip> audioClips;
    MixerDefinition::MixerCategory mixerCategory = MixerDefinition::MixerCategory::Master;
    float volume = 1;
};

} // namespace Corvane::Pulsira::PulsiraDefinitions
