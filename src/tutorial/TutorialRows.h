#pragma once

#include "engine/base/Ref.h"
#include "terrain/WorldType.h"

#include <string>

namespace engine {
class Object;
}

// What a list row posts when it is shown, so that a tutorial step can point at one of its buttons. A row of
// characters posts a `TutorialCharacterRow` with "CharSelectItemEnabled" or "CharLevelUpItemEnabled"; a level
// button a `TutorialLevelRow` with "LevelSelectItemEnabled" or "LevelBuyItemEnabled"; a world a
// `TutorialWorldRow` with "WorldSelectItemEnabled". A mission's claim button posts itself, as an object, with
// "ChallengeComplete".

struct TutorialCharacterRow {
    std::string characterId;
    engine::Ref<engine::Object> levelUpButton;
    engine::Ref<engine::Object> restoreButton;
    engine::Ref<engine::Object> selectButton;
};

struct TutorialLevelRow {
    std::string levelPath;
    /// The row's own object.
    engine::Ref<engine::Object> row;
    engine::Ref<engine::Object> selectButton;
    engine::Ref<engine::Object> purchaseButton;
};

struct TutorialWorldRow {
    WorldType worldType = WorldType::NONE;
    engine::Ref<engine::Object> row;
    engine::Ref<engine::Object> selectButton;
};
