#pragma once

#include "engine/base/Color.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;

/// One character at full size: name, story, world, ability, level and experience, the way to buy it and the
/// way to its level-up screen.
class CharDetailPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/CharacterDetailPanel";
    static constexpr std::array panelGroup{resourcePath};
    static constexpr std::array panelGroupLimited{resourcePath};

    static void describe(engine::Type<CharDetailPanel>& type);

    /// `fromReady` makes its back button lead to the world map, and otherwise to the character screen.
    static void showPanel(const CharacterPtr& character, bool fromReady);
    static bool IsReturningToReadyScreen();
    /// The character shown last.
    static CharacterPtr shownCharacter();

    void panelWillMoveIn() override;
    void panelWillMoveOut() override;

    void backButtonWasPressed();
    void UnlockCharacter();
    void LevelUpCharacter();
    void RestoreCharacter() {}

private:
    void onFirstFrame() override;

    void setCharacterUnlocked();
    void showLevelInWords(bool isTop, int xp, int xpCost) const;
    static void refuseCheat(std::string_view cheat);

    engine::Ref<LocalizedTextContainer> localizedTitle;
    engine::Ref<LocalizedTextContainer> localizedDesc;
    engine::Ref<LocalizedTextContainer> localizedTheme;
    engine::Ref<LocalizedTextContainer> localizedAbility;
    engine::Ref<engine::Image> characterIcon;
    /// May be absent.
    engine::Ref<engine::Image> characterBacking;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Object> xPBarObject;
    engine::Ref<engine::Image> xPBar;
    engine::Ref<LocalizedTextContainer> buyCostText;
    engine::Ref<LocalizedTextContainer> levelText;
    /// Both may be absent: the level in words, and the experience gathered towards the next.
    engine::Ref<LocalizedTextContainer> levelName;
    engine::Ref<LocalizedTextContainer> xPText;
    /// The text of `levelName`, with "<1>" for the level; and at the top level.
    std::string levelKey = "character_level";
    std::string topLevelKey = "character_max_level";
    engine::Ref<LocalizedTextContainer> levelCostText;
    engine::Ref<engine::Button> theBuyButton;
    engine::Ref<engine::Button> theRestoreButton;
    engine::Ref<engine::Button> theLevelUpButton;
    engine::Ref<engine::Object> restoreVFX;
    std::vector<engine::Ref<engine::Object>> cheatButtons;
    std::vector<engine::Color> tints;

    int level = 0;
};
