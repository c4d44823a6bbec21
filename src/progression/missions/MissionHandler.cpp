/*
 * Moves a mission through loading, counting, completion and claim. Loading reads the saved row and
 * checks progress before `startMission` decides whether to count, and the later steps save as they
 * go. Reaching the goal is only passed on to `MissionController`; `missionDidComplete` is what
 * ends the counting.
 */
#include "progression/missions/MissionHandler.h"

#include "core/logging/ZDebug.h"
#include "progression/missions/MissionController.h"
#include "state/store/GameStateController.h"

#include <algorithm>

namespace {

// The mission's own bit of the first saved value, after the three of every goal.
constexpr int refreshedFlag = 3;

} // namespace

void MissionHandler::describe(engine::Type<MissionHandler>& /*type*/) {}

// Loading and saving

void MissionHandler::load() {
    if (!info) {
        ZDebug::LogError("[MissionHandler] load was called without a definition");
        return;
    }
    readRow();
    checkProgress();
    startMission();
}

void MissionHandler::save() {
    // Without a row, saving does nothing.
    if (hasRow()) {
        writeRow();
    }
}

void MissionHandler::loadOwnFlags(const GameStateFlags& flags) {
    hasBeenRefreshed = flags[refreshedFlag];
}

void MissionHandler::saveOwnFlags(GameStateFlags& flags) const {
    // Must use the same bit as `loadOwnFlags`.
    flags.setFlag(refreshedFlag, hasBeenRefreshed);
}

void MissionHandler::recycleMission() {
    forgetRow();
    load();
}

void MissionHandler::wipeMission() {
    recycleMission();
    calculateProgress();
}

// The life of a mission

void MissionHandler::startMission() {
    isStarted = true;
    if (!isCompleted) {
        startCounting();
    }
    save();
}

void MissionHandler::missionDidComplete() {
    if (isCompleted) {
        return;
    }
    isCompleted = true;
    stopCounting();
    save();
}

void MissionHandler::missionWasCollected() {
    isCollected = true;
    save();
    // The claim is saved before progress is worked out again; the second save keeps what that
    // changed.
    calculateProgress();
    save();
    GameStateController::save();
}

// Counting

void MissionHandler::decrementCounter(int amount) {
    basicCounter -= amount;
    save();
}

void MissionHandler::reachedGoal() {
    MissionController::missionDidComplete(*this);
}

void MissionHandler::reportProgressToPlatform() {
    if (info) {
        // The cap is written into the definition itself: 130 becomes 100 and stays so.
        info->progress = std::min(info->progress, 100.0f);
    }
    GoalHandler::reportProgressToPlatform();
}
