/*
 * Brings a run to its end, by death, by the finish line or by giving up, and hands the outcome to
 * the results screens. A loss goes through endGameNotif(), which chooses between the daily
 * results, a guaranteed reward, the revive offer and a plain loss. A win goes through
 * ForceWinGame(), which halts play at once and leaves the reward and the results to
 * VictoryEnding(), run after the celebration. The revive offer leaves the run open:
 * SetContinuePause(false) takes it up again, and EndAfterContinue() closes it.
 */
#include "backend/PlayFabController.h"
#include "backend/PlayFabLevelCompletedData.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "platform/Platform.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/DarkenScene.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/daily/DailyGameWinPanel.h"
#include "screens/results/GameEndMenu.h"
#include "screens/run/GameContinuePanel.h"
#include "screens/run/TappingPromptPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/haptics/HapticsController.h"
#include "services/telemetry/AndroidPerformanceTunerBooter.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/levels/LevelRand.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr float hubMusicDelay = 0.5f;
constexpr float celebrationSeconds = 1;

struct FinishLine {
    std::string_view level;
    void (*log)();
};

// Keep the rows in level order: DoFinishLineEvent() logs a row's offset plus one as the number of
// its level.
constexpr FinishLine tutorialFinishLines[] = {
    {"futurelevel01", [] { MirelayAnalyticsController::logEventL1FinishLine(); }},
    {"futurelevel02", [] { MirelayAnalyticsController::logEventL2FinishLine(); }},
    {"futurelevel03", [] { MirelayAnalyticsController::logEventL3FinishLine(); }},
};

void logHubMusic() {
    ZDebug::LogChartreuse("SoundController.playMusicEvent(hubMusic, .5f);");
}

/// Keeps a daily run's seed from shaping the next run.
void reseedLevels() {
    LevelRand::Init(text::general(static_cast<float>(engine::time::now())));
}

void annotateMenu() {
    using Telemetry = AndroidPerformanceTunerBooter;
    Telemetry::SetCurrentAnnotation(
        {.level = Telemetry::Level::Invalid, .gameplayType = Telemetry::Gameplay::Menu});
}

void takeLife(const GameplayControl::Member& member) {
    // A slot of the team can be empty: checkMember() force-fails such a team, and endAsLoss() may
    // then walk the same list through here.
    if (member) {
        CharacterSaveController::instance()->AdjustCharacterLives(member, -1);
    }
}

} // namespace

// After the last death

void GameplayControl::endGameNotif(bool forceFail) {
    PLSR::Send("KillRunningPowerups");
    TappingPromptPanel::HidePanel();
    OnGameEnded.emit();
    gameIsActive = false;
    annotateMenu();

    if (isActiveDailyMission()) {
        endDailyRun();
    } else {
        LevelSaveController::instance()->trySetHighScore(_currLevel, character->Score);
        // Tested before forceFail, so on a level with this argument even ForceFailGame() ends in
        // results shown as a win.
        if (const LevelItem* level = levelItem(); level && level->levelHasArg("alwaysreward")) {
            endWithReward();
        } else if (!forceFail && GameContinuePanel::showContinue()) {
            // The run stays open here, so the method returns before stopAmbience(). No life is
            // taken and gameHasEnded is left alone until the offer is settled.
            SetContinuePause(true);
            return;
        } else {
            endAsLoss();
        }
    }
    stopAmbience();
}

void GameplayControl::endDailyRun() {
    // The results send the run's report, and ask for the rank once the backend has it.
    DailyGameWinPanel::show();
    SoundController::playMusicEvent(hubMusic, hubMusicDelay);
    closeRun();
    HardResetLevel();
}

void GameplayControl::endWithReward() {
    std::optional<std::string> rewards = claimFirstReward();
    ZDebug::Log("ALWAYS REWARD");
    NotificationServer::postNotification("GameDidEndNotification");
    gameHasEnded = true;
    showResults(true, std::move(rewards));
}

void GameplayControl::endAsLoss() {
    for (const Member& member : _playCharList) {
        // Members on this list, which startGame() empties, are passed over. In a team of three
        // with the second on the list, the first and the third lose one life and the second none.
        if (std::ranges::find(previouslyDeductedLives, member) == previouslyDeductedLives.end()) {
            takeLife(member);
        }
    }
    showResults(false);
    closeRun();
}

// Shared by the daily run, the plain loss and the declined revive. Wins post
// GameDidEndNotification themselves and send no FinalScore.
void GameplayControl::closeRun() {
    logHubMusic();
    reseedLevels();
    NotificationServer::postNotification("GameDidEndNotification");
    gameHasEnded = true;
    NotificationServer::postNotification("FinalScore", character->Score);
}

// The revive offer

void GameplayControl::SetContinuePause(bool pause) {
    // The player is dead when the offer appears, and SetPause() refuses a dead player unless its
    // last argument, ignoreDeath, is true.
    SetPause(pause, false, true);
    if (!pause) {
        gameIsActive = true;
        DarkenScene::DoSetDarkenValue(1);
        DarkenScene::DarkenSceneLerp(8, 0);
        // Takes the revived death back out of the count that SendRunReport() passes on: 3 becomes
        // 2.
        --DeathCount;
        // The step back makes the member who fell last the next one.
        --_currPlayerChar;
        SpawnNewCharacter();
        NotificationServer::postNotification("GameWasContinued", GetCurrPlayer());
    }
    NotificationServer::postNotification("ProgressiveContinueSuccess");
}

void GameplayControl::EndAfterContinue() {
    takeLife(GetCurrPlayer());
    showResults(false);
    closeRun();
    stopAmbience();
}

// The win

void GameplayControl::ForceWinGame() {
    // Old steps are cancelled first, since celebrate() queues a new one that has to survive.
    cancelPendingSteps();
    PLSR::Send("KillRunningPowerups");
    // This clears playerIsAlive, so the next onFrame() returns early and the same finish tile
    // cannot win the run twice.
    haltPlay();
    gameHasEnded = true;
    celebrate();
    NotificationServer::postNotification("PlayerCharacterNoLongerInLevel", character->AliveTime);
    // Has to run before VictoryEnding() finishes the level in the save, because the first-clear
    // test inside still needs the old record.
    DoFinishLineEvent();
    stopAmbience();
}

void GameplayControl::celebrate() {
    annotateMenu();
    tellFigure("PlayAnim", "victory");
    NotificationServer::postNotification("VictoryPlayed");
    const engine::Ref<engine::Object> confetti =
        GameParticlePool::NextParticle(victoryParticle, &cameraController->object());
    DarkenScene::DoSetDarkenValue(DarkenScene::LightTint);
    SoundController::playMusicEvent(levelWinSoundKey, 0.05f);
    if (const auto haptics = HapticsController::instance()) {
        haptics->TriggerHaptic(HapticType::ImpactMedium);
    }
    if (engine::Object* figure = GetPlayerCharacterObject()) {
        figure->setLocalScale(engine::Vec3(1));
    }
    later(celebrationSeconds, [this, confetti] {
        GameParticlePool::ReturnParticle(confetti);
        VictoryEnding();
    });
}

void GameplayControl::DoFinishLineEvent() const {
    const auto* line = std::ranges::find(tutorialFinishLines, _currLevel, &FinishLine::level);
    if (line == std::end(tutorialFinishLines)) {
        return;
    }
    // Once the first-time tutorial is over, only its last level's first clear still counts.
    const bool lastStillOpen =
        _currLevel == "futurelevel03" && !LevelSaveController::instance()->IsLevelCompleted(_currLevel);
    // With the tutorial over, a replay of futurelevel01 stops here, while a first clear of
    // futurelevel03 goes on and logs 3, its row being at offset 2.
    if (TutorialController::FTUEComplete() && !lastStillOpen) {
        return;
    }
    ZDebug::Log("Testing + {}", line - tutorialFinishLines + 1);
    line->log();
}

void GameplayControl::VictoryEnding() {
    logHubMusic();
    std::optional<std::string> rewards = claimFirstReward();
    if (rewards) {
        ZDebug::Log("REWARDS: {}", *rewards);
    }
    NotificationServer::postNotification("LevelVictory");
    showResults(true, std::move(rewards));
    NotificationServer::postNotification("GameDidEndNotification");
    gameHasEnded = true;
}

// Giving up

void GameplayControl::ForceFailGame() {
    cancelPendingSteps();
    tellFigure("PlayAnim", "death");
    haltPlay();
    // True skips the revive offer. checkMember() also comes this way, before startGame() has made
    // the new figures.
    endGameNotif(true);
}

void GameplayControl::SilentKillGame(bool callEndEvent) {
    // Tears the run down with no results, reward, high score or lost life. The figures go before
    // clearTerrain() because they hang from a tile.
    cancelPendingSteps();
    playerIsAlive = false;
    gameIsActive = false;
    NotificationServer::postNotification("GameDidEndNotification");
    NotificationServer::postNotification("PlayerCharacterNoLongerInLevel", character->AliveTime);

    PLSR::UIViewControl("Menus - Game_End", false);
    disableFigure();
    destroyFigures();
    haltPlay();
    terrain->clearTerrain();
    stopAmbience();
    TappingPromptPanel::HidePanel();
    if (callEndEvent) {
        OnGameEnded.emit();
    }
    annotateMenu();
    SoundController::playMusicEvent(hubMusic, hubMusicDelay);
    reseedLevels();
}

void GameplayControl::CleanResetAfterSkipPrompt() {
    // Unlike haltPlay(), this leaves playerIsAlive as it was.
    terrain->stop();
    DisableInput();
}

// Results

std::optional<std::string> GameplayControl::claimFirstReward() const {
    LevelSaveController& levels = *LevelSaveController::instance();
    // A level pays once: a replay of a completed level returns before anything is claimed. An
    // empty award becomes nullopt too, so a present value means there is a reward to show.
    if (levels.IsLevelCompleted(_currLevel)) {
        return std::nullopt;
    }
    std::string award = levels.FinishLevelAndGetRewards(_currLevel, character->Score);
    return award.empty() ? std::nullopt : std::optional(std::move(award));
}

void GameplayControl::showResults(bool win, std::optional<std::string> rewards) const {
    using Plug = GameEndMenu::EndMenuPlug;
    const LevelItem* level = levelItem();
    // The rewards are copied into rewardsRaw, not moved, because earnedRewards reads them
    // afterwards; braced initialisers run in the order written. A loss or a missing level gets an
    // empty chest picture.
    GameEndMenu::Instance()->DisplayMenu({
        .win = win,
        .topScore = character->Score,
        .levelCompletedId = _currLevel,
        .characterData = Plug::RetrieveCurrentLevelCharacters(),
        .rewardsRaw = rewards,
        .earnedRewards = Plug::ParseRewards(rewards.value_or("")),
        .collectedRewards = Plug::GetCurrentLevelVariableCollectedRewards(),
        .chestIconVarient = win && level
                                ? LevelSaveController::instance()->GetRewardChestImage(level->chestImage)
                                : engine::Art(),
    });
}

void GameplayControl::SendRunReport(std::string levelName, const Team& deaths, bool win,
                                    bool firstDailyLevelToday, std::function<void(bool)> completion) const {
    const auto backend = PlayFabController::instance();
    // Without a backend the report is dropped and completion is not called, so a caller must not
    // wait for it.
    if (!backend) {
        return;
    }
    // One reading of the clock serves as the end and as the fallback start, so a run that never
    // began lasts exactly zero.
    const platform::DateTime now = platform::clock().utcNow();
    // A run that never began, as one that a skip of the tutorial shows as won, lasted no time at all.
    const platform::DateTime started =
        LevelStartTimeUTC < platform::DateTime::unixEpoch() ? now : LevelStartTimeUTC;
    const PlayFabLevelCompletedData report(
        std::move(levelName), _playCharList, deaths, character ? character->Score : 0,
        character ? character->Hops : 0, _crystals, _stars, DeathCount, isActiveDailyMission(), win, started,
        now, DeathBySpikeCount, TilesCrumbled, firstDailyLevelToday, DeathByWaterCount, WaterSlicesCrossed,
        EnemiesDestroyed, AbilitiesActivated);
    backend->CallLevelCompletedFunction(report, std::move(completion));
}

void GameplayControl::stopAmbience() const {
    if (const LevelItem* level = levelItem()) {
        SoundController::stopCompoundEvent(level->theme);
    }
}
