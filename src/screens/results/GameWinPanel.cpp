/*
 * Shows the end of a run on two panels. For the main one, show() stores the outcome in a shared
 * Flags record and opens the panel; panelWillMoveIn then fills it from the GameplayControl
 * singleton and, if asked, sends the run's report. A loss gets its buttons as the panel opens, a
 * win only after GameWinAnimationDidFinish and a possible story. Going on, with or without an ad
 * that doubles the pickups, leads through PromptTransferAnimation to PostLevelPromptCheck, which
 * picks the next panel. The second, plainer panel shows the team and offers a replay or the hub.
 */
#include "screens/results/GameWinPanel.h"

#include "backend/PlayFabController.h"
#include "core/boot/GameOverseer.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/map/ObjectivesCharacterDisplay.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/RewardsTransfer.h"
#include "screens/rewards/UnlockPanels.h"
#include "screens/run/GamePausePanel.h"
#include "screens/run/YorvGameplayPanel.h"
#include "services/ads/MediatedAdsController.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/reminders/LocalNotificationsController.h"
#include "services/review/StoreReviewController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "tutorial/narrative/VisualNovelSaveController.h"
#include "ui_framework/PLSR.h"

#include <cmath>

namespace {

using Ads = MediatedAdsController;

/// Once this step is done, the members who fell go into the run's report.
constexpr std::string_view deathsReportedAfter = "newTute04c";

// Each pair is a level and the one it opens. The last level of the chain appears only as a second
// entry, so finishing "futurelevel03" finds no pair and unlocks nothing. Ids are lower case, as
// the lookup compares them exactly.
constexpr std::pair<std::string_view, std::string_view> tutorialLevelsInTurn[] = {
    {"futurelevel01", "futurelevel02"}, {"futurelevel02", "futurelevel03"}};

// Dereferenced without a check, so the control must exist whenever a panel method or a callback
// reaches the run.
GameplayControl& run() {
    return *GameplayControl::instance();
}

// A run without a character counts as a score of 0, which also makes its experience 0.
int runScore() {
    return run().character ? run().character->Score : 0;
}

} // namespace

void GameWinPanel::describe(engine::Type<GameWinPanel>& type) {
    type.field("teamCharacters", &GameWinPanel::teamCharacters);
    type.field("crystals", &GameWinPanel::crystals);
    type.field("stars", &GameWinPanel::stars);
    type.field("score", &GameWinPanel::score);
    type.field("doubleRewardButton", &GameWinPanel::doubleRewardButton);
    type.field("doubleRewardCrystalHighlight", &GameWinPanel::doubleRewardCrystalHighlight);
    type.field("doubleRewardStarHighlight", &GameWinPanel::doubleRewardStarHighlight);
    type.field("continueButton", &GameWinPanel::continueButton);
    type.field("panelBackground", &GameWinPanel::panelBackground);
    type.field("resourcesCollected", &GameWinPanel::resourcesCollected);
    type.field("soundKeyOnWin", &GameWinPanel::soundKeyOnWin);
    type.field("soundKeyOnLoss", &GameWinPanel::soundKeyOnLoss);
    type.field("animator", &GameWinPanel::animator);
    type.field("rewardsTransferAnim", &GameWinPanel::rewardsTransferAnim);
    type.field("restartButtonGrdHex1", &GameWinPanel::restartButtonGrdHex1);
    type.field("restartButtonGrdHex2", &GameWinPanel::restartButtonGrdHex2);
    type.field("restartButtonShadow1Hex", &GameWinPanel::restartButtonShadow1Hex);
    type.field("restartButtonShadow2Hex", &GameWinPanel::restartButtonShadow2Hex);
    type.field("reviveButtonGrdHex1", &GameWinPanel::reviveButtonGrdHex1);
    type.field("reviveButtonGrdHex2", &GameWinPanel::reviveButtonGrdHex2);
    type.field("reviveButtonShadow1Hex", &GameWinPanel::reviveButtonShadow1Hex);
    type.field("reviveButtonShadow2Hex", &GameWinPanel::reviveButtonShadow2Hex);
    type.method("playConfirmWinWasPressed", &GameWinPanel::playConfirmWinWasPressed);
    type.method("playDoubleWinWasPressed", &GameWinPanel::playDoubleWinWasPressed);
    type.method("backButtonWasPressed", &GameWinPanel::backButtonWasPressed);
    type.method("ShrinkRewards", &GameWinPanel::ShrinkRewards);
    type.method("GameWinAnimationDidFinish", &GameWinPanel::GameWinAnimationDidFinish);
    type.method("PlaySoundOnWin", &GameWinPanel::PlaySoundOnWin);
    type.method("PlaySoundOnLoss", &GameWinPanel::PlaySoundOnLoss);
    type.method("AnimateResourceTransfer", &GameWinPanel::AnimateResourceTransfer);
}

// Opening

const GameWinPanel::Flags& GameWinPanel::flags() {
    // One record shared by the static show() and the panel's own methods, so a later show()
    // replaces the outcome for them all.
    return engine::service<Flags>();
}

void GameWinPanel::show(bool victory, bool reward, bool update, bool forced) {
    // Set before the panel is opened, since panelWillMoveIn reads the flags to choose the
    // animation, the team's state and whether to report.
    engine::service<Flags>() = {.updateData = update, .victory = victory, .reward = reward, .forced = forced};
    if (!victory) {
        NotificationServer::postNotification("GameLost");
    }
    PanelHelper::clearToPanels(panelGroup);
}

// A third of the score, rounded to the nearest whole number: 100 gives 33 and 101 gives 34.
// Dividing as a double is what lets 101 round up; integer division would give 33.
int GameWinPanel::experienceGain(int score) {
    return static_cast<int>(std::lround(static_cast<double>(score) / 3));
}

void GameWinPanel::onCreate() {
    // Restoring a member while the panel is up can make the restart possible again, so the button
    // is worked out anew on that message.
    PLSR::Listener(*this, "CharacterRestored", &GameWinPanel::UpdateRestartButtonAvailiablity);
}

// The order matters. fillTeam collects the fallen that sendReport passes on, and
// playerCollectedCurrencyInLevel must be set before showOutcome, which on a loss calls
// ShowButtons(true) and so decides whether the double button appears.
void GameWinPanel::panelWillMoveIn() {
    deadCharacters.clear();
    ShowButtons(false);
    animator->setBool("WinAnim", flags().victory);
    score->showNumber(runScore());
    DisplayResourcesCollected(false);
    fillTeam(experienceGain(runScore()));
    playerCollectedCurrencyInLevel = run().GetCurrCrystals() > 0 || run().GetCurrStars() > 0;
    showOutcome();
    if (run().cameraController) {
        run().cameraController->ToggleCamera(!flags().victory);
    }
    // Only the report depends on updateData; the analytics event below is logged either way.
    if (flags().updateData) {
        sendReport();
    }
    logConclusion();
    // The highlights mark doubled amounts. They start hidden at each opening and are turned on
    // only by doubleWasPaid.
    for (engine::Object* highlight : {doubleRewardCrystalHighlight.get(), doubleRewardStarHighlight.get()}) {
        highlight->setActive(false);
    }
}

// Members before the one in play when the run ended have fallen.
void GameWinPanel::fillTeam(int experience) {
    // Kept for ShowCharacterXPGain, which later walks the same slots.
    playerList = run().GetPlayerCharacterList();
    fallen.clear();
    for (std::size_t slot = 0; slot < teamCharacters.size(); ++slot) {
        ObjectivesCharacterDisplay& row = *teamCharacters[slot];
        // A team shorter than the rows gives null for the remaining slots, and those rows are
        // hidden just like empty team slots.
        const CharacterPtr member = slot < playerList.size() ? playerList[slot] : nullptr;
        row.object().setActive(member != nullptr);
        if (!member) {
            continue;
        }
        // On a loss nobody is alive. On a win with player index 1, slot 0 has fallen while slots 1
        // and 2 are alive.
        const bool alive = flags().victory && static_cast<int>(slot) >= run().GetCurrPlayerIndex();
        row.SetDisplay(member, alive, experience);
        if (!alive && TutorialController::hasCompleted(deathsReportedAfter)) {
            fallen.push_back(member);
        }
    }
}

void GameWinPanel::showOutcome() {
    LevelSaveController& levels = *LevelSaveController::instance();
    const std::string level = run().GetCurrLevel();
    if (flags().victory) {
        ZDebug::Log("VICTORY!");
        // A win moves the last played level on to the next one, while a loss below keeps it at
        // this level.
        levels.UpdateLastLevelPlayed(levels.GetNextLevelPlayed(level));
        PLSR::Send("HideRestartButton");
        panelBackground->setActive(true);
        return;
    }
    levels.UpdateLastLevelPlayed(level);
    // A loss offers its buttons immediately. On a win they stay hidden until
    // GameWinAnimationDidFinish shows them, so they cannot be pressed during the animation or the
    // story.
    ShowButtons(true);
    // A forced loss can be left but not restarted: the restart button is hidden, its look is not
    // worked out here, and the background stays on as after a win.
    if (flags().forced) {
        PLSR::Send("HideRestartButton");
        panelBackground->setActive(true);
        return;
    }
    // The button appears a quarter of a second later, but its colours, text and state are set
    // right away. Tying the delay to the panel keeps the message from outliving it.
    PLSR::DoIn(0.25f, [] { PLSR::Send("ShowRestartButton"); }).ownedBy(*this);
    UpdateRestartButtonAvailiablity();
    panelBackground->setActive(false);
}

void GameWinPanel::sendReport() const {
    const std::string level = text::toLower(run().GetCurrLevel());
    // The callback holds its own copy of the level and not the panel, so the reply may arrive
    // after the player has moved on. The level was put in lower case above so that these
    // comparisons and the tutorial chain match.
    run().SendRunReport(level, fallen, flags().victory, false, [level](bool reported) {
        ZDebug::Log("LEVEL DONE: {} / {}", level, reported ? "True" : "False");
        if (level == "futurelevel01" || level == "futurelevel02" || level == "futurelevel03") {
            tryUnlockNextTutorialLevel(level);
            MirelayAnalyticsController::logTutorialLevelConcluded(level);
        } else if (level == "desertlevel01") {
            MirelayAnalyticsController::logFirstDesertLevelConcluded();
        }
    });
}

void GameWinPanel::logConclusion() const {
    MirelayAnalyticsController::logEventLevelConclude(
        engine::enumName(run().GetCurrWorldType()), run().GetCurrLevel(), false, runScore(),
        run().character ? run().character->Hops : 0, run().GetCurrCrystals(), run().GetCurrStars(),
        flags().victory, true);
}

// Does nothing for a level outside the chain or when the next one is already open, so repeating a
// tutorial level makes no second backend call. Otherwise the unlock is made locally first and then
// sent, without waiting for the answer.
void GameWinPanel::tryUnlockNextTutorialLevel(std::string_view currentLevelId) {
    const auto* next = std::ranges::find(tutorialLevelsInTurn, currentLevelId,
                                         &std::pair<std::string_view, std::string_view>::first);
    LevelSaveController& levels = *LevelSaveController::instance();
    if (next == std::end(tutorialLevelsInTurn) || levels.IsLevelUnlocked(next->second)) {
        return;
    }
    levels.UnlockLockNewLevel(next->second);
    PlayFabController::instance()->CallUnlockLevelFunction(next->second, "WS", 0, [](bool) {});
}

void GameWinPanel::panelDidMoveIn() {
    NotificationServer::postNotification("GameCompleted", runScore());
    // A loss starts the experience display once the panel has arrived. A win leaves it to
    // GameWinAnimationDidFinish, so that it does not play under the win animation.
    if (!flags().victory) {
        ShowCharacterXPGain();
    }
}

// What the run brought

void GameWinPanel::DisplayResourcesCollected(bool boosted) {
    const int factor = boosted ? 2 : 1;
    const WealthController& wallet = *WealthController::instance();
    RewardsTransferAnimManager& transfer = *rewardsTransferAnim;
    const auto display = [boosted](std::int64_t balance, int shown) {
        // For a boosted display the counter starts below the balance by the amount about to fly
        // in: with a balance of 120 and 10 crystals picked up, 20 are shown and the start is 100.
        // The floor of 0 keeps it from going negative when the balance is smaller than the gain.
        return boosted ? std::max<std::int64_t>(balance - shown, 0) : balance;
    };
    const int shownCrystals = factor * run().GetCurrCrystals();
    transfer.InitializeEconomyItem(transfer.crystalEconomy, transfer.crystalReward,
                                   display(wallet.crystalCount(), shownCrystals), shownCrystals);
    crystals->showNumber(shownCrystals);
    const int shownStars = factor * run().GetCurrStars();
    transfer.InitializeEconomyItem(transfer.starEconomy, transfer.starReward,
                                   display(wallet.starCount(), shownStars), shownStars);
    stars->showNumber(shownStars);
}

// The double button also needs something to double, so a run without crystals or stars offers only
// the way on.
void GameWinPanel::ShowButtons(bool active) {
    continueButton->setActive(active);
    doubleRewardButton->setActive(active && playerCollectedCurrencyInLevel);
}

void GameWinPanel::ShowCharacterXPGain() {
    // Stops at the shorter of rows and team. An empty slot inside the team is not skipped, so its
    // hidden row gets the call too.
    for (std::size_t slot = 0; slot < teamCharacters.size() && slot < playerList.size(); ++slot) {
        teamCharacters[slot]->StartShowXPGain();
    }
}

bool GameWinPanel::collectedNothing() const {
    return run().GetCurrCrystals() <= 0 && run().GetCurrStars() <= 0;
}

// The animation

void GameWinPanel::GameWinAnimationDidFinish() {
    const std::string level = run().GetCurrLevel();
    const VisualNovelEventDefinition* story =
        VisualNovelSaveController::instance()->GetVisualNovelEventForLevel(level, true);
    // What follows the animation, run either directly or after the story. It captures the panel
    // and may wait a long time for the story to end, hence whileAlive.
    const engine::Action goOn = whileAlive([this] {
        ShowCharacterXPGain();
        ShowButtons(true);
    });
    // The story plays only while the level's stored highscore is 0. With no story, or with a score
    // already kept, the panel goes straight on.
    if (!story || LevelSaveController::instance()->GetLevelInt(level, "highscore") != 0) {
        goOn();
        return;
    }
    NotificationServer::postNotification("StoriesViewed");
    run().SetPause(true, false, true);
    GamePausePanel::hide();
    NarrativePanel::startNarrative(story->narrativeID, [goOn] {
        NarrativePanel::hidePanel();
        goOn();
    });
}

void GameWinPanel::PlaySoundOnWin() {
    SoundController::playSoundEventWithHaptic(soundKeyOnWin);
}

void GameWinPanel::PlaySoundOnLoss() {
    SoundController::playSoundEventWithHaptic(soundKeyOnLoss);
}

void GameWinPanel::ShrinkRewards() {
    animator->setTrigger("Finish");
}

void GameWinPanel::backButtonWasPressed() {
    animator->setTrigger("Finish");
}

void GameWinPanel::AnimateResourceTransfer(engine::Action completion) {
    rewardsTransferAnim->AnimateResourceTransfer(std::move(completion));
}

// The restart button

void GameWinPanel::UpdateRestartButtonAvailiablity() {
    // One member without lives is enough to block the restart: lives of 2, 0 and 1 give the revive
    // look. Empty slots are skipped.
    std::vector<CharacterPtr> resting;
    const CharacterSaveController& roster = *CharacterSaveController::instance();
    for (const CharacterPtr& member : run().GetPlayerCharacterList()) {
        if (member && roster.GetCharacterLives(member) <= 0) {
            resting.push_back(member);
        }
    }
    if (resting.empty()) {
        RelogicRestartToRestart();
        return;
    }
    deadCharacters = std::move(resting);
    RelogicRestartToRevive();
}

void GameWinPanel::RelogicRestartToRestart() {
    paintRestartButton(
        {restartButtonGrdHex1, restartButtonGrdHex2, restartButtonShadow1Hex, restartButtonShadow2Hex}, true,
        "tryagain");
    PLSR::Send("HideRestartCollectedStars");
}

// Despite its name it leaves the button unpressable, with the revive colours and the disabled
// text. The button comes back through RelogicRestartToRestart once no member is out of lives.
void GameWinPanel::RelogicRestartToRevive() {
    paintRestartButton(
        {reviveButtonGrdHex1, reviveButtonGrdHex2, reviveButtonShadow1Hex, reviveButtonShadow2Hex}, false,
        "level_revive_disabled");
    PLSR::Send("ShowRestartCollectedStars");
}

// Each part is the scene's, and any may be missing.
void GameWinPanel::paintRestartButton(const Palette& palette, bool interactable,
                                      std::string_view textKey) const {
    // The restart button is not a field of this panel; its parts are looked up by name. The first
    // gradient graphic takes the first colour and any others share the second.
    if (PLSR::ValueExists("RestartButtonGradient")) {
        const std::vector<engine::Ref<engine::Graphic>> gradient =
            PLSR::GetValues<engine::Graphic>("RestartButtonGradient");
        for (std::size_t part = 0; part < gradient.size(); ++part) {
            gradient[part]->setColor(part == 0 ? palette.gradient1 : palette.gradient2);
        }
    }
    for (const auto& [name, color] : {std::pair{"RestartButtonShadow1", palette.shadow1},
                                      std::pair{"RestartButtonShadow2", palette.shadow2}}) {
        if (const auto part = PLSR::GetValue<engine::Ref<engine::Graphic>>(name)) {
            part->setColor(color);
        }
    }
    if (const auto button = PLSR::GetValue<engine::Ref<engine::Button>>("RestartButton")) {
        button->setInteractable(interactable);
    }
    if (const auto text = PLSR::GetValue<engine::Ref<LocalizedTextContainer>>("RestartButtonText")) {
        text->setLocalizationKey(textKey);
    }
}

// Going on

void GameWinPanel::playConfirmWinWasPressed() {
    PLSR::Send("HideRestartCollectedStars");
    PromptTransferAnimation();
    ShowButtons(false);
}

// The shared way out for a plain continue, a failed ad or payment, and a paid double. With nothing
// collected there is nothing to animate, so the next step is taken at once instead of on the
// transfer's completion.
void GameWinPanel::PromptTransferAnimation() {
    PLSR::Send("HideRestartButton");
    NotificationServer::postNotification("GameDidEndNotification");
    if (collectedNothing()) {
        PostLevelPromptCheck();
        return;
    }
    rewardsTransferAnim->AnimateResourceTransfer(whileAlive(&GameWinPanel::PostLevelPromptCheck));
}

void GameWinPanel::PostLevelPromptCheck() {
    // At most one prompt is raised: permission for notifications is requested only when the review
    // dialog was not shown. The navigation below does not wait for the callback.
    StoreReviewController::TryShowStoreReviewDialog([](bool shown) {
        if (!shown) {
            LocalNotificationsController::TryRequestPermission();
        }
    });
    // Only a run with a reward can lead to a reveal. A newly unlocked character comes first, then
    // the end of a world, and each returns so that the world panel does not replace it.
    if (flags().reward) {
        const CharacterSaveController& roster = *CharacterSaveController::instance();
        const std::string level = run().GetCurrLevel();
        // A character met before is not revealed again.
        const CharacterPtr unlocked = roster.GetCharacterUnlockedByLevel(level);
        if (unlocked && !roster.IsCharacterUnlocked(unlocked)) {
            PanelHelper::clearToPanels(UnlockCharOpenPanel::panelGroup,
                                       engine::ValueMap{{"character", unlocked}});
            return;
        }
        if (CompleteWorldPanel::showIfWorldEnds(level)) {
            return;
        }
    }
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void GameWinPanel::playDoubleWinWasPressed() {
    if (!Ads::IsAdReadyToShow(Ads::AdPlacement::EndOfLevelDoubleRewards)) {
        ZDebug::LogWarning("No ads are currently available, try again later...");
        GenericErrorPanel::showPanel("no_ads_error");
        return;
    }
    // Hidden before the ad starts, so neither button can be pressed while the ad or the payment is
    // under way. The early return above leaves them shown, so the player can still continue or try
    // again.
    ShowButtons(false);
    Ads::ShowRewardedAd(
        Ads::AdPlacement::EndOfLevelDoubleRewards, whileAlive([this](Ads::AdCompletedStatus status) {
            if (status != Ads::AdCompletedStatus::Completed) {
                // An ad left early does not bring the buttons back. Closing the error goes on with
                // the plain amounts.
                GenericErrorPanel::showPanel("generic_ad_incomplete",
                                             whileAlive(&GameWinPanel::PromptTransferAnimation));
                return;
            }
            SpinnerPanel::showSpinner(true);
            // The plain counts are sent, not doubled ones; the factor of 2 on this side is applied
            // only for display, once the payment succeeds.
            PlayFabController::instance()->CallDoubleLevelRewardFromAdFunction(
                run().GetCurrLevel(), run().GetCurrCrystals(), run().GetCurrStars(),
                whileAlive(&GameWinPanel::doubleWasPaid));
        }));
}

void GameWinPanel::doubleWasPaid(bool success) {
    SpinnerPanel::hideSpinner();
    if (!success) {
        GenericErrorPanel::showPanel("generic_ad_incomplete",
                                     whileAlive(&GameWinPanel::PromptTransferAnimation));
        return;
    }
    // Cleared before the items are set up again with the doubled amounts, so the transfer does not
    // also carry the plain ones from the opening.
    rewardsTransferAnim->ClearLists();
    DisplayResourcesCollected(true);
    doubleRewardCrystalHighlight->setActive(true);
    doubleRewardStarHighlight->setActive(true);
    PromptTransferAnimation();
}

// The loss panel

void GameOverPanel::describe(engine::Type<GameOverPanel>& type) {
    type.field("teamCharacters", &GameOverPanel::teamCharacters);
    type.method("playAgainButtonWasPressed", &GameOverPanel::playAgainButtonWasPressed);
    type.method("backButtonWasPressed", &GameOverPanel::backButtonWasPressed);
}

void GameOverPanel::show() {
    PanelHelper::clearToPanels(panelGroup);
}

// Rows without a member are hidden, whether the slot is empty or beyond the team's end, and only
// filled ones are given a character to display.
void GameOverPanel::panelWillMoveIn() {
    const GameplayControl::Team& team = run().GetPlayerCharacterList();
    for (std::size_t slot = 0; slot < teamCharacters.size(); ++slot) {
        const bool filled = slot < team.size() && team[slot];
        teamCharacters[slot]->object().setActive(filled);
        if (filled) {
            teamCharacters[slot]->SetDisplay(team[slot]);
        }
    }
}

void GameOverPanel::playAgainButtonWasPressed() {
    run().resetLevel();
    // The reset applies to every game type, but the gameplay panel is opened here only for a
    // regular game.
    if (run().GetCurrGameType() == GameType::REGULAR_GAME) {
        YorvGameplayPanel::showGameplayPanel();
    }
}

void GameOverPanel::backButtonWasPressed() {
    // Posted before the hub is shown, so listeners hear that the run ended before the screen
    // changes.
    NotificationServer::postNotification("GameDidEndNotification");
    GameOverseer::showHub();
}
