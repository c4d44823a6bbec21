/*
 * Prepares a run, starts it and clears it away again. startGame() opens the scene, drops the
 * figures of the run before, zeroes the counters, checks the team, and then makes and places the
 * new figures. resetLevel() and HardResetLevel() share resetRun() and differ in whether the rows
 * are built again or just cleared. _currPlayerChar indexes both _playCharList and
 * _characterPrefabsList, so the two lists must keep the same order. RestartLevel() fades to black,
 * clears the field behind it and then fades back in.
 */
#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"
#include "presentation/sound/SoundController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/camera/DarkenScene.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "run/powerups/PowerupController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/GameContinuePanel.h"
#include "screens/run/TappingPromptPanel.h"
#include "screens/run/YorvGameplayPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/telemetry/AndroidPerformanceTunerBooter.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/grid/TerrainMachine.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr float darknessAfterReset = 1.3f;
constexpr float musicDelay = 0.05f;
constexpr std::string_view blackFadeMenu = "Menus - BlackFade";

void fadeGameScene(float seconds, float blackness) {
    PLSR::Send("FadeGameScene", {seconds, blackness});
}

} // namespace

// Resets

void GameplayControl::resetLevel() {
    resetRun(true);
}

void GameplayControl::HardResetLevel() {
    resetRun(false);
}

void GameplayControl::resetRun(bool rebuildField) {
    // Steps queued by the old run must not fire into the next one.
    cancelPendingSteps();
    TappingPromptPanel::HidePanel();
    _isPaused = false;
    // The figure and its collider hang from a tile, so they leave before the rows do.
    disableFigure();
    character->leaveField();
    if (rebuildField) {
        terrain->reset();
    } else {
        terrain->clearTerrain();
    }
    _currPlayerChar = 0;
    // What was picked up in the run before would go on counting down into this one: a freeze would hold the
    // traffic and a shield would guard the first member.
    PowerupController::instance()->ClearActivePowerups();
    _shieldState = ShieldState::NONE;
    PowerupController::instance()->EndPowerup(godModeInvuln);
    DarkenScene::DoSetDarkenValue(darknessAfterReset);
    GameContinuePanel::resetContinue();
}

void GameplayControl::clearLevel() {
    cameraController->reset();
    cameraController->ToggleCamera(false);
    engine::Object& rig = cameraController->object();
    rig.setPosition({0, 0, rig.position().z});
    // Both points are set alike, so no travel is left over from the run before.
    cameraController->destinationPosition = cameraController->currentPosition = engine::Vec3(0);
    HardResetLevel();
    terrain->resetTerrainAndCamera();
    terrain->setTutorialCheck();
}

void GameplayControl::disableFigure() {
    lowerWhatStruck();
    character->hide();
    for (ShadowUnderPlayer& shadow : shadowObjects) {
        shadow.KillAndReset();
    }
    shadowObjects.clear();
    returnEffects();
}

void GameplayControl::returnEffects() {
    // The list is emptied before the loop runs, so a second call finds nothing and no particle
    // goes back to the pool twice.
    for (engine::Object* effect : std::exchange(_playedVFX, {})) {
        GameParticlePool::ReturnParticle(effect);
    }
}

void GameplayControl::destroyFigures() {
    character->leaveField();
    for (engine::Object* figure : std::exchange(_characterPrefabsList, {})) {
        if (figure) {
            figure->destroyNow();
        }
    }
}

void GameplayControl::RestartLevel() {
    cancelPendingSteps();
    haltPlay();
    gameIsActive = false;
    TappingPromptPanel::HidePanel();
    OnGameEnded.emit();

    PLSR::UIViewControl(blackFadeMenu, true);
    DarkenScene::DarkenSceneLerp(1, 1);
    fadeGameScene(0.5f, 1);

    // Meant for a black screen: its delay of 0.5 in the chain below matches the 0.5 of the fade
    // above.
    const auto clearAway = [this] {
        PanelHelper::hide(YorvGameplayPanel::resourcePath);
        clearLevel();
        resetLevel();
        HardResetLevel();
    };
    const auto reveal = [] {
        fadeGameScene(1, 0);
        PLSR::UIViewControl(blackFadeMenu, false);
    };
    // A second restart replaces the chain still running, so the two do not clear and reveal the
    // field in turn.
    restartSteps.kill();
    restartSteps =
        PLSR::DoChained({{0.5f, clearAway}, {1, YorvGameplayPanel::showGameplayPanel}, {1, reveal}})
            .realTime()
            .ownedBy(*this);
}

// The start

void GameplayControl::startGame() {
    previouslyDeductedLives.clear();
    visageReadyToFly = false;
    visagingIn = false;
    OnGameStarted.emit();
    OnGameStartedWithLevel.emit(levelItem());
    gameIsActive = true;
    openScene();

    // The old figure is hidden and its shadows and effects are handed back before destroyFigures()
    // removes the objects themselves.
    disableFigure();
    destroyFigures();
    resetCounters();
    rememberExperience();
    // When this fails, checkMember() has already ended the run, so nothing more may be set up.
    // makeFigures() and logRunStart() rely on the check and use the members without a test of
    // their own.
    if (!checkTeam()) {
        return;
    }
    makeFigures();
    placeFirstMember();

    NotificationServer::postNotification("GameDidStartNotification");
    NotificationServer::postNotification("CharacterSpawnFinished", GetCurrPlayer());
    gameHasEnded = false;
    logRunStart();
    if (const LevelItem* level = levelItem()) {
        SoundController::playCompoundEvent(level->theme);
    }
    ChangeShadowMaterial();
    FixDepth();
    fadeGameScene(1, 0);
    using Telemetry = AndroidPerformanceTunerBooter;
    Telemetry::SetCurrentAnnotation(
        {.level = Telemetry::levelFromId(_currLevel), .gameplayType = Telemetry::Gameplay::Active});
}

void GameplayControl::openScene() {
    NotificationServer::postNotification("visageInit");
    _isPaused = false;
    cameraController->ToggleCamera(true);
    NotificationServer::postNotification("StartCameraTransition");
    EnableInput();
    listenForInput();
    CrossFadeLevelMusic();
    if (terrain->isEndScene()) {
        DarkenScene::DarkenSceneLerp(11, 0);
    } else {
        DarkenScene::DarkenSceneLerp(5, 0);
        cameraController->ShowGoalVFX(false, 0.7f, 2.6f);
    }
}

void GameplayControl::CrossFadeLevelMusic() const {
    const std::pair<WorldType, std::string_view> tunes[] = {
        {WorldType::FUTURE, futureLevelMusic}, {WorldType::DESERT, desertLevelMusic},
        {WorldType::SEA, seaLevelMusic},       {WorldType::CAVE, caveLevelMusic},
        {WorldType::SNOW, snowLevelMusic},     {WorldType::MOUNTAIN, mountainLevelMusic},
        {WorldType::JUNGLE, jungleLevelMusic},
    };
    // A world that is not in the table leaves the playing music as it is.
    for (const auto& [world, key] : tunes) {
        if (world == _worldType) {
            SoundController::playMusicEvent(key, musicDelay);
        }
    }
}

void GameplayControl::resetCounters() {
    character->ResetStats();
    _crystals = _stars = _tickets = 0;
    DeathCount = DeathBySpikeCount = DeathByWaterCount = 0;
    TilesCrumbled = WaterSlicesCrossed = EnemiesDestroyed = AbilitiesActivated = 0;
    // Set when the run is opened, whereas the character's alive time starts at the first accepted
    // move, so the two differ by the wait in between.
    LevelStartTimeUTC = platform::clock().utcNow();
}

void GameplayControl::rememberExperience() {
    previousCharactersXPs.clear();
    // Adds one entry per slot, 0 for an empty one, so the indexes match those of _playCharList.
    for (const Member& member : _playCharList) {
        previousCharactersXPs.push_back(member ? CharacterSaveController::instance()->GetCharacterXP(member)
                                               : 0);
    }
}

bool GameplayControl::checkTeam() {
    for (int slot = 0; slot < std::ssize(_playCharList); ++slot) {
        if (!checkMember(slot)) {
            return false;
        }
    }
    // Catches an index the loop cannot: an empty team gets through the loop but fails here, as 0
    // is not below a size of 0, and so does index 3 in a team of three.
    return checkMember(_currPlayerChar);
}

bool GameplayControl::checkMember(int index) {
    constexpr std::string_view verdict =
        "Going to force fail this level and someone needs to fix the root cause of this issue.";
    // Has to come first, as the next test indexes the list. checkTeam() stops at the first bad
    // slot, so one check of the team calls ForceFailGame() at most once.
    if (index < 0 || index >= std::ssize(_playCharList)) {
        ZDebug::LogError(
            "[GameplayControl] _currPlayerChar is currently set to an invalid index value of '{}' "
            "while _playCharList.Count is '{}'. {}",
            index, _playCharList.size(), verdict);
    } else if (!_playCharList[index] || !_playCharList[index]->prefab) {
        ZDebug::LogError(
            "[GameplayControl] The prefab for the character within _playCharList at index '{}' is null. {}",
            index, verdict);
    } else {
        return true;
    }
    ForceFailGame();
    return false;
}

void GameplayControl::makeFigures() {
    // Figures are made in team order, so _currPlayerChar picks the one that belongs to the member,
    // and they start out inactive.
    for (const Member& member : _playCharList) {
        engine::Object& figure = engine::instantiate(*member->prefab, &character->object());
        figure.setActive(false);
        _characterPrefabsList.emplace_back(figure);
    }
}

void GameplayControl::placeFirstMember() {
    // Set first, since the calls below act on the current figure. The index is in range because
    // checkTeam() has tested it.
    character->characterObject = _characterPrefabsList[_currPlayerChar];
    character->show();
    character->teleportTo(terrain->tileAt(0, 0));
    playerIsAlive = true;
    tellFigure("TurnAbilityOn");
    showAbility();
    CreateVisage();
    tellFigure("PlayAnim", "victory");
}

void GameplayControl::showAbility() const {
    // The figure's pointer is used without a test, so call this once a figure is in place.
    NotificationServer::postNotification("ShowAbilityButton",
                                         GetPlayerCharacterObject()->findInChildren<CharacterAbility>());
}

void GameplayControl::logRunStart() const {
    MirelayAnalyticsController::logEventLevelStart(engine::enumName(_worldType), _currLevel,
                                                   isActiveDailyMission());
    for (const Member& member : _playCharList) {
        MirelayAnalyticsController::logCharacterUsed(member->id);
    }
}
