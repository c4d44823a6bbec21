#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Art;
class Object;
} // namespace engine
class Command;

/// What one level of a character gives and costs.
struct CharacterLevel {
    /// The experience to gather at this level before the next.
    int xpCost = 0;
    /// In crystals.
    int levelUpCost = 0;
    int lives = 3;
    /// In stars.
    int restoreCost = 100;
    /// The seconds to wait without lives.
    int cooldown = 3600;
    /// An index into the levels of the character's ability.
    int abilityLevel = 0;
    /// In crystals.
    int lifeCost = 5;
};

/// One entry of the roster, as a "defineCharacterItem" row gives it.
class PlayerCharacter {
public:
    /// Nothing for a row without levels, or with a list that is missing or holds other than integers.
    static std::optional<PlayerCharacter> fromCommand(const Command& command,
                                                      engine::Ref<engine::Object> prefab);

    int levelCount() const { return static_cast<int>(levels.size()); }
    /// The nearest level, for an index that names none.
    const CharacterLevel& levelAt(int index) const;
    bool hasFlag(std::string_view flag) const;

    std::string nameKey() const { return id + "_name"; }
    std::string descriptionKey() const { return id + "_desc"; }
    /// One of the template's animations, or its default one; null if it has none of that name.
    engine::Object* animation(std::string_view name = {}) const;
    /// The first picture in that animation.
    engine::Art picture(std::string_view animationName = {}) const;
    /// The pose of a hop towards the viewer, which shows the face; the default pose shows the back.
    static constexpr std::string_view facingPose = "back";

    std::string id;
    /// The template of the figure.
    engine::Ref<engine::Object> prefab;
    /// In stars; 0 or less is free.
    int unlockCost = 0;
    /// The id of a level or of a story event.
    std::string unlockReq;
    /// Contains the name of each world that the character belongs to.
    std::string themeName;
    /// A text key.
    std::string abilityName;
    /// Never empty.
    std::vector<CharacterLevel> levels;
    std::vector<std::string> args;
};

/// A roster entry, or none.
using CharacterPtr = std::shared_ptr<const PlayerCharacter>;
