#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"
#include "run/roster/PlayerCharacter.h"

#include <functional>

namespace engine {
class Image;
}
class LocalizedTextContainer;
class Pulsate;

/// The card of one team member before or after a run: picture, name, ability, lives, the cooldown of a member
/// without lives and the level-up alert. It sells a life for crystals and every life for stars, opens the
/// member's details and swaps the member out of the team.
///
/// On a results panel (`isForGameWin`) its other fill adds the run's experience to the member and runs the
/// experience bar.
class ObjectivesCharacterDisplay : public engine::Component {
public:
    /// The seconds that the experience bar takes.
    static constexpr float DISPLAY_DELAY = 2.0f;

    static void describe(engine::Type<ObjectivesCharacterDisplay>& type);

    /// No character makes it an empty slot. On a results card it shows the last results again.
    void SetDisplay(const CharacterPtr& character);
    /// The results: the pose, the lives, and the run's experience added to the member's.
    void SetDisplay(const CharacterPtr& character, bool alive, int xp);
    void StartShowXPGain();

    const CharacterPtr& GetChar() const { return theChar; }
    /// The seconds until the member's cooldown ends; 0 with lives.
    float GetRestoreTime() const { return restoreTime; }
    bool GetHasValidChar() const { return hasValidChar; }

    void lifeButtonWasPressed();
    void restoreButtonWasPressed();
    void characterButtonWasPressed();
    void switchButtonWasPressed();

private:
    void onDisable() override;

    void setGreyScale(bool grey);
    void showDefaultPicture();
    void showDeathPicture();
    bool hasNoCharacter();
    void showLives(int lives);
    void showAlerts(const CharacterLevel& level, int lives);
    void showCooldown(const CharacterLevel& level);
    /// Hides the buttons and fills the card again, after a purchase.
    void setCharacterChangeReady();
    void fillForGameWin(const CharacterPtr& character, bool alive, int xp, bool replay);
    void prepareExperience(const CharacterLevel& level);
    engine::Routine ShowXPGain(int newXP, int xpCost, bool levelsUp, int shownLevel);
    const CharacterLevel& currentLevel() const;
    static void setShown(engine::Object* part, bool shown);

    // The picture
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Image> charBackingImage;
    engine::Ref<engine::Object> limitedHeartIcon;
    engine::Ref<engine::Object> infiniteHeartIcon;
    // Texts
    engine::Ref<LocalizedTextContainer> characterName;
    engine::Ref<LocalizedTextContainer> livesText;
    engine::Ref<LocalizedTextContainer> levelText;
    engine::Ref<LocalizedTextContainer> recoveryText;
    engine::Ref<LocalizedTextContainer> restoreText;
    engine::Ref<LocalizedTextContainer> lifeText;
    // Buttons and alerts
    engine::Ref<engine::Object> restoreButton;
    engine::Ref<engine::Object> lifeButton;
    engine::Ref<engine::Object> switchButton;
    engine::Ref<engine::Object> charDetailsButton;
    engine::Ref<engine::Object> charSelectButton;
    engine::Ref<engine::Object> lastLifeAlert;
    engine::Ref<engine::Object> levelUpAlert;
    engine::Ref<engine::Object> levelUpAlertVFX;
    engine::Ref<engine::Object> levelUpText;
    engine::Ref<engine::Object> recoveryAlert;
    engine::Ref<Pulsate> levelUpAlertPulsate;
    // Experience
    engine::Ref<engine::Image> newXPBar;
    engine::Ref<engine::Image> prevXPBar;
    engine::Ref<engine::Object> experienceBar;
    engine::Ref<engine::Object> maxLevelExperienceBar;
    engine::Ref<engine::Object> xpGainFx;
    engine::Ref<engine::Object> levelUpFx;
    engine::Ref<engine::Object> buttonVFX;
    SoundKey restoreLivesSoundKey;
    SoundKey addLifeSoundKey;
    SoundKey xpGainSoundKey;
    SoundKey levelUpSoundKey;
    bool isForGameWin = false;

    CharacterPtr theChar;
    int level = 0;
    float restoreTime = -1;
    bool hasValidChar = true;
    std::function<engine::Routine()> showXPGain;
    bool xpGained = true;
    /// Shows the last results again, without adding their experience twice.
    std::function<void()> storedAction;
};
