#include "progression/missions/MissionHandler.h"

#include "backend/SocialWrapper.h"
#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/missions/MissionController.h"
#include "state/store/GameStateController.h"

namespace {

// The bits of the first saved value.
constexpr int completedFlag = 0;
constexpr int collectedFlag = 1;
constexpr int startedFlag = 2;
constexpr int refreshedFlag = 3;

} // namespace

void MissionHandler::describe(engine::Type<MissionHandler>& /*type*/) {}

std::string MissionHandler::missionID() const {
    return info ? text::toLower(info->missionID) : std::string();
}

std::string MissionHandler::localizedTitle() const {
    return info ? SimplifiedLocControl::localString(info->missionID) : std::string();
}

std::string MissionHandler::localizedFlavor(bool includeProgress) const {
    if (!info) {
        return {};
    }
    const int number = includeProgress ? goalCount() - count() : goalCount();
    return SimplifiedLocControl::localString(info->flavorLocKey, text::grouped(std::int64_t{number}));
}

// Loading and saving

void MissionHandler::loadWithDefinition(MissionDefinitionPtr definition) {
    info = std::move(definition);
    load();
}

void MissionHandler::load() {
    if (!info) {
        ZDebug::LogError("[MissionHandler] load was called without a definition");
        return;
    }
    stateList.emplace(info->missionID);
    stateFlags = GameStateFlags(stateList->nextInt());
    const float savedProgress = stateList->nextFloat();
    if (savedProgress > info->progress) {
        info->progress = savedProgress;
    }
    lastReportedProgress = stateList->nextFloat();
    basicCounter = stateList->nextInt();
    isCompleted = stateFlags[completedFlag];
    isCollected = stateFlags[collectedFlag];
    isStarted = stateFlags[startedFlag];
    hasBeenRefreshed = stateFlags[refreshedFlag];
    loadState(*stateList);
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
    startMission();
}

void MissionHandler::save() {
    if (!stateList || !info) {
        return;
    }
    stateList->reset();
    stateFlags.clear();
    stateFlags.setFlag(completedFlag, isCompleted);
    stateFlags.setFlag(collectedFlag, isCollected);
    stateFlags.setFlag(startedFlag, isStarted);
    stateFlags.setFlag(refreshedFlag, hasBeenRefreshed);
    stateList->pushState(stateFlags.intValue());
    stateList->pushFloatState(info->progress);
    stateList->pushFloatState(lastReportedProgress);
    stateList->pushState(basicCounter);
    saveState(*stateList);
    stateList->save();
}

void MissionHandler::recycleMission() {
    if (info) {
        GameStateController::removePlayerKey(info->missionID);
        // Loading never lowers the progress, so a mission finished before would stay at 100 without this.
        info->progress = 0;
    }
    load();
}

void MissionHandler::wipeMission() {
    recycleMission();
    calculateProgress();
}

// The life of a mission

void MissionHandler::startMission() {
    isStarted = true;
    if (!isCheckingForProgress && !isCompleted) {
        startCheckingForProgress();
        isCheckingForProgress = true;
    }
    save();
}

void MissionHandler::missionDidComplete() {
    if (isCompleted) {
        return;
    }
    isCompleted = true;
    stopCheckingForProgress();
    isCheckingForProgress = false;
    save();
}

void MissionHandler::missionWasCollected() {
    isCollected = true;
    save();
    calculateProgress();
    save();
    GameStateController::save();
}

void MissionHandler::uncollectMission() {
    isCollected = false;
    calculateProgress();
    save();
}

// Counting

void MissionHandler::incrementCounter(int amount) {
    const bool wasCompleted = isCompleted;
    basicCounter += amount;
    if (!wasCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void MissionHandler::decrementCounter(int amount) {
    basicCounter -= amount;
    save();
}

void MissionHandler::setSpecificCount(int amount) {
    basicCounter = amount;
    save();
    checkProgress();
}

void MissionHandler::checkProgress() {
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void MissionHandler::calculateProgress() {
    if (!info) {
        return;
    }
    if (const int goal = goalCount(); basicCounter < goal) {
        info->progress = static_cast<float>(basicCounter) / static_cast<float>(goal);
        return;
    }
    info->progress = 100;
    MissionController::missionDidComplete(*this);
}

// Reports

void MissionHandler::reportProgress() {
    reportProgressToPlatform();
    reportProgressToListeners();
    save();
}

void MissionHandler::reportProgressToListeners() {
    if (delegateListener) {
        delegateListener();
    }
}

void MissionHandler::reportProgressToPlatform() {
    if (!info) {
        return;
    }
    info->progress = std::min(info->progress, 100.0f);
    SocialWrapper::ReportGoalProgress(info->missionID, info->progress, lastReportedProgress,
                                      whileAlive([this](bool success) { handleProgressResult(success); }));
}

void MissionHandler::handleProgressResult(bool success) {
    if (success && info) {
        lastReportedProgress = info->progress + 0.01f;
        save();
    }
}
