/*
 * Runs the part of the game in which the player is in control: the wait for the first move, the
 * pauses and the checks of each frame. listenForInput() waits for a hop; playerDidInput() accepts
 * the first valid one, stops listening and sets the terrain moving. From then on onFrame() tests
 * the tile under the player for the finish line, deadly ground and the side limits, and calls the
 * win, hit or death code. playerIsAlive gates these checks, and haltPlay() clears it.
 */
#include "core/notifications/NotificationServer.h"
#include "run/camera/DarkenScene.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"
#include "run/input/DragInputCollector.h"
#include "run/input/KeyboardInputController.h"
#include "run/input/MoveNotifications.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/run/GamePausePanel.h"
#include "services/telemetry/AndroidPerformanceTunerBooter.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

/// A player who is being held may move once the scene is no darker than this.
constexpr float clearEnoughToMove = 0.1f;
constexpr float visageDelay = 0.5f;

// The tutorial's first level is shown whole, and its limits are narrower on the right than on the left.
constexpr float endSceneRightInset = 5;
constexpr float endSceneLeftOutset = 4;

} // namespace

// Input

void GameplayControl::enableTouchInput(bool enabled) {
    if (auto* surface = engine::scenes().find<DragInputCollector>()) {
        surface->enableInput(enabled);
    }
}

void GameplayControl::enableKeyboardInput(bool enabled) {
    KeyboardInputController::instance()->enableInput(enabled);
}

void GameplayControl::enableInput(bool enabled) {
    enableTouchInput(enabled);
    enableKeyboardInput(enabled);
}

void GameplayControl::haltPlay() {
    playerIsAlive = false;
    terrain->stop();
    DisableInput();
}

// The first move

void GameplayControl::listenForInput() {
    // Also tells SetPause() that the rows have not started yet.
    iAmListening = true;
    for (const std::string_view move : moves::hops) {
        NotificationServer::addObserver(*this, move, &GameplayControl::playerDidInput);
    }
}

void GameplayControl::stopListening() {
    iAmListening = false;
    for (const std::string_view move : moves::hops) {
        NotificationServer::removeObserver(*this, move);
    }
}

void GameplayControl::playerDidInput() {
    // Darkness holds back a player whose movement is prevented: at a tint of 0.5 the hop is
    // ignored, at 0.1 it counts. An ignored hop leaves the observers in place, so a later one can
    // still start the run.
    const bool isTooDark = movementPrevented && DarkenScene::GetCurrentTintValue() > clearEnoughToMove;
    if (isTooDark || (terrain->isEndScene() && !cameraController->destinationReached)) {
        return;
    }
    if (!TutorialController::hasCompleted("newTute01c") && terrain->isEndScene()) {
        beginTapToMoveLesson();
    }
    movementPrevented = false;
    later(visageDelay, [this] { PlayVisageCutscene(); });
    ZDebug::LogGreen("player did input");
    stopListening();
    terrain->startMoving();
    character->startAliveTime();
}

void GameplayControl::beginTapToMoveLesson() {
    NotificationServer::postNotification("HideTapToStart");
    NotificationServer::addObserver(*this, "visageFinished", [this] {
        movementPrevented = false;
        NotificationServer::removeObserver(*this, "visageFinished");
    });
    later(1, [] { PLSR::Send("ShowTapToMoveTutorial", {"newTute01b"}); });
}

// Pauses

void GameplayControl::SetPause(bool pause, bool showMenu, bool ignoreDeath) {
    // A second pause in a row does nothing and posts no second PauseGame. A dead player is refused
    // unless ignoreDeath is set, as the revive offer does.
    if (pause == _isPaused || (!playerIsAlive && !ignoreDeath)) {
        return;
    }
    _isPaused = pause;
    if (pause) {
        terrain->stop();
        NotificationServer::postNotification("PauseGame");
        if (showMenu) {
            GamePausePanel::show();
        }
    } else {
        // While the first move is still awaited the rows must stay put; playerDidInput() will
        // start them.
        if (!iAmListening) {
            terrain->startMoving();
        }
        NotificationServer::postNotification("UnPauseGame");
    }
    using Telemetry = AndroidPerformanceTunerBooter;
    Telemetry::SetCurrentAnnotation(
        {.level = Telemetry::levelFromId(_currLevel),
         .gameplayType = pause ? Telemetry::Gameplay::Paused : Telemetry::Gameplay::Active});
    enableInput(!_isPaused);
}

void GameplayControl::SetTimeFreeze(bool freeze) {
    _isTimeFreeze = freeze;
    NotificationServer::postNotification(freeze ? "TimeFreezeGame" : "UnTimeFreezeGame");
}

// The checks of each frame

void GameplayControl::onFrame() {
    if (InCutscene || !playerIsAlive || !IsPlayerCharacterReady() || !terrain->IsMoving() ||
        !character->currentTile) {
        return;
    }
    TerrainTile& tile = *character->currentTile;
    TerrainSlice& row = *tile.parentSlice;
    // Tested before deadly ground and the side limits, so reaching the goal wins even where one of
    // them applies.
    if (tile.isFinishLine()) {
        ForceWinGame();
        return;
    }
    if (tile.willKillPlayer()) {
        // The tile is named when it alone is deadly, otherwise the row. The choice matters to the
        // shield: isWater() looks for a TerrainSlice on the object it is given.
        playerHit(!row.IsSliceLethal() && tile.tileIsFatal ? &tile.object() : &row.object());
    }
    if (isBeyondSideLimit(row)) {
        playerWentPastSideLimit(row);
    }
}

void GameplayControl::playerWentPastSideLimit(const TerrainSlice& row) {
    // Or the respawn would take the reason of the fall before.
    debugDeathReason = "went past the side limit";
    // Goes straight to playerDied(), so no shield is asked. If a respawn has made playerIsAlive
    // true again afterwards, the limit is not shown.
    playerDied(nullptr);
    if (!playerIsAlive) {
        showLimitPassed(row);
    }
}

bool GameplayControl::isBeyondSideLimit(const TerrainSlice& row) const {
    const SideLimits limits = sideLimitsOf(row);
    const float x = characterWorldPosition().x - limits.origin;
    return x > limits.right || x < limits.left;
}

GameplayControl::SideLimits GameplayControl::sideLimitsOf(const TerrainSlice& row) const {
    // With an extent of 10 the limits are -14 and 5 around the row in an end scene, and -10 and 10
    // elsewhere. For an end scene row at x -20 that allows -34 to -15.
    if (terrain->isEndScene()) {
        // The whole level stands on the slant at once, its lowest rows far to the left of the view's middle,
        // where limits fixed in the world would take the player at the first hop. They follow the row.
        return {.origin = row.object().position().x,
                .left = -row.boundaryExtent - endSceneLeftOutset,
                .right = row.boundaryExtent - endSceneRightInset};
    }
    return {.left = -row.boundaryExtent, .right = row.boundaryExtent};
}

bool GameplayControl::checkForPlayerSlice(const TerrainSlice* slice) const {
    const TerrainTile* tile = character->currentTile;
    return slice && tile && tile->parentSlice == slice;
}

void GameplayControl::checkForPlayerDeath(const TerrainSlice* deathSlice) {
    const TerrainTile* tile = character->currentTile;
    // With the deadly row at 12, a player on row 12 or lower has fallen behind; one on row 13 runs
    // on.
    if (deathSlice && tile && IsPlayerCharacterReady() &&
        deathSlice->rowNumber >= tile->parentSlice->rowNumber) {
        playerDidFallBehind();
    }
}
