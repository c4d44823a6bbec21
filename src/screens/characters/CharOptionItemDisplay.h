#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "run/roster/PlayerCharacter.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;
struct TutorialCharacterRow;

/// One row of the roster on the character screen. It shows what the character's save says (locked, for sale,
/// ready, waiting for its lives, ready to level up, at its top level, in the team) and carries the buttons
/// that buy it, give its lives back, put it in the team and open its detail or level-up screen.
///
/// The selection, detail and level-up buttons ask the screen above by message: "trySelectChar",
/// "tryViewChar" and "tryLevelUpChar", each with the character.
class CharOptionItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<CharOptionItemDisplay>& type);

    /// Fills the row from the character's save.
    void reset(const CharacterPtr& character);

    void setCharacterUnlocked();
    /// -1 for a character whose requirement is not met, which cannot be bought yet.
    void setCharacterLocked(int unlockCost);
    /// -1 for a level whose lives cannot be bought back.
    void setCharacterRestore(int restoreCost);
    void setCharacterLevelUp(int level);

    void characterWasPressed();
    void characterWasBought();
    void characterWasRestored();
    void viewCharacter();
    void viewLevelUp();

    // Messages from the screen.
    void characterWasSelected(const CharacterPtr& character);
    void characterWasDeselected(const CharacterPtr& character);

    const CharacterPtr& GetChar() const { return theChar; }
    /// Seconds until the character gets its lives back; -1 when it is not waiting.
    float GetRestoreTime() const { return restoreTime; }
    void setTints(std::vector<engine::Color> colours) { tints = std::move(colours); }

    /// What the row shows a tutorial step that points at one of its buttons.
    TutorialCharacterRow tutorialRow() const;

private:
    bool isAtTopLevel() const;
    void showPortrait(bool fallen);
    void showLives(int lives);

    engine::Ref<LocalizedTextContainer> localizedTitle;
    engine::Ref<engine::Button> theSelectButton;
    engine::Ref<engine::Button> theBuyButton;
    engine::Ref<engine::Button> theRestoreButton;
    engine::Ref<engine::Button> theLevelUpButton;
    engine::Ref<engine::Image> characterIcon;
    /// The tinted card behind the portrait.
    engine::Ref<engine::Image> characterBacking;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Image> heartIcon;
    engine::Ref<engine::Image> experienceBar;
    engine::Ref<engine::Object> experienceIcon;
    engine::Ref<engine::Object> maxLevelxperienceIcon;
    engine::Ref<engine::Image> xPBar;
    engine::Ref<LocalizedTextContainer> costText;
    engine::Ref<LocalizedTextContainer> restoreText;
    /// May be absent.
    engine::Ref<LocalizedTextContainer> livesText;
    engine::Ref<LocalizedTextContainer> levelText;
    engine::Ref<engine::Object> xpObject;
    engine::Ref<engine::Object> lockIcon;
    engine::Ref<engine::Object> selectIcon;
    engine::Ref<engine::Object> maxLevelSelectIcon;
    engine::Ref<engine::Object> lockedElements;
    engine::Ref<engine::Object> restoreElements;
    engine::Ref<engine::Object> maxLevelText;
    engine::Ref<engine::Object> purchasingObject;
    engine::Ref<LocalizedTextContainer> restoreTimeText;

    CharacterPtr theChar;
    int level = 0;
    float restoreTime = -1;
    /// Neither locked nor waiting for lives.
    bool selectable = false;
    std::vector<engine::Color> tints;
};
