#pragma once

#include "engine/base/Color.h"
#include "presentation/ContentKey.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"

namespace engine {
class Animator;
}
class LocalizedTextContainer;
class ObjectivesCharacterDisplay;
class RewardsTransferAnimManager;

/// An older results panel of a regular run, won or lost: the distance, the pickups counting into the wallet,
/// each member's experience, a story event after a first win, and the ways on: continue, a restart after a
/// loss, and double the pickups of a win for a video. Nothing in the game opens it.
///
/// The restart button is the scene's: the panel reaches its parts through the framework's values
/// "RestartButtonGradient" (a list: the face, then the lip), "RestartButtonShadow1" and
/// "RestartButtonShadow2" (the caption and the icon), "RestartButton" and "RestartButtonText", and shows or
/// hides it with the events "ShowRestartButton" and "HideRestartButton".
class GameWinPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GameWinPanel";
    static constexpr std::array panelGroup{resourcePath};

    /// What the last `show` asked for, kept until the next.
    struct Flags {
        bool updateData = true;
        bool victory = false;
        bool reward = false;
        bool forced = false;
    };

    static void describe(engine::Type<GameWinPanel>& type);

    /// `update` sends the run's report; `forced` keeps the restart away after a loss.
    static void show(bool victory, bool reward, bool update, bool forced);
    static const Flags& flags();
    /// A third of the distance, to the nearest whole number.
    static int experienceGain(int score);

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

    // The buttons and the animation's events
    void playConfirmWinWasPressed();
    void playDoubleWinWasPressed();
    void backButtonWasPressed();
    void ShrinkRewards();
    void GameWinAnimationDidFinish();
    void PlaySoundOnWin();
    void PlaySoundOnLoss();
    void AnimateResourceTransfer(engine::Action completion);

    /// Doubled, the totals start that much below the wallet, as a doubling has already been paid into it.
    void DisplayResourcesCollected(bool boosted);
    void ShowButtons(bool active);
    void ShowCharacterXPGain();
    void UpdateRestartButtonAvailiablity();
    void PostLevelPromptCheck();
    /// Opens the next of the first tutorial levels, here and on the backend, once this one is done.
    static void tryUnlockNextTutorialLevel(std::string_view currentLevelId);

    const std::vector<CharacterPtr>& restingMembers() const { return deadCharacters; }

private:
    struct Palette {
        engine::Color gradient1, gradient2, shadow1, shadow2;
    };

    void onCreate() override;

    void fillTeam(int experience);
    void showOutcome();
    void sendReport() const;
    void logConclusion() const;
    void RelogicRestartToRestart();
    void RelogicRestartToRevive();
    void paintRestartButton(const Palette& palette, bool interactable, std::string_view textKey) const;
    void PromptTransferAnimation();
    void doubleWasPaid(bool success);
    bool collectedNothing() const;

    std::vector<engine::Ref<ObjectivesCharacterDisplay>> teamCharacters;
    engine::Ref<LocalizedTextContainer> crystals;
    engine::Ref<LocalizedTextContainer> stars;
    engine::Ref<LocalizedTextContainer> score;
    engine::Ref<engine::Object> doubleRewardButton;
    engine::Ref<engine::Object> doubleRewardCrystalHighlight;
    engine::Ref<engine::Object> doubleRewardStarHighlight;
    engine::Ref<engine::Object> continueButton;
    engine::Ref<engine::Object> panelBackground;
    engine::Ref<engine::Object> resourcesCollected;
    SoundKey soundKeyOnWin;
    SoundKey soundKeyOnLoss;
    engine::Ref<engine::Animator> animator;
    engine::Ref<RewardsTransferAnimManager> rewardsTransferAnim;
    engine::Color restartButtonGrdHex1, restartButtonGrdHex2, restartButtonShadow1Hex,
        restartButtonShadow2Hex;
    engine::Color reviveButtonGrdHex1, reviveButtonGrdHex2, reviveButtonShadow1Hex, reviveButtonShadow2Hex;

    std::vector<CharacterPtr> playerList;
    bool playerCollectedCurrencyInLevel = false;
    std::vector<CharacterPtr> deadCharacters;
    /// Members who fell in the run, for its report.
    std::vector<CharacterPtr> fallen;
};

/// An older panel for a lost run: the team, with play again and the way home. Nothing in the game opens it.
class GameOverPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GameOverPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<GameOverPanel>& type);

    static void show();

    void panelWillMoveIn() override;
    void playAgainButtonWasPressed();
    void backButtonWasPressed();

private:
    std::vector<engine::Ref<ObjectivesCharacterDisplay>> teamCharacters;
};
