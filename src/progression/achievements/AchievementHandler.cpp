#include "progression/achievements/AchievementHandler.h"

#include "backend/PlayFabController.h"
#include "backend/SocialWrapper.h"
#include "core/config/EnvironmentController.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/achievements/AchievementController.h"
#include "progression/badges/BadgeSaveController.h"
#include "state/store/GameStateController.h"

#include <cmath>

namespace {

constexpr int completedFlag = 0;
constexpr int collectedFlag = 1;
constexpr int startedFlag = 2;

} // namespace

void AchievementHandler::describe(engine::Type<AchievementHandler>& /*type*/) {}

std::string AchievementHandler::achievementID() const {
    return info ? text::toLower(info->achievementID) : std::string();
}

std::string AchievementHandler::platformID() const {
    if (!info) {
        return {};
    }
    switch (EnvironmentController::marketplace()) {
    case EnvironmentMarketplace::GooglePlay:
        return info->gpgsID;
    case EnvironmentMarketplace::Steam:
        return info->steamID;
    default:
        return achievementID();
    }
}

// Texts

std::string AchievementHandler::localizedTitle() const {
    return info ? SimplifiedLocControl::localString(info->achievementID) : std::string();
}

std::string AchievementHandler::localizedFlavor(bool includeProgress) const {
    if (!info) {
        return {};
    }
    const int number = includeProgress ? goalCount() - count() : goalCount();
    return SimplifiedLocControl::localString(info->flavorLocKey, text::grouped(std::int64_t{number}));
}

std::string AchievementHandler::localizedLevel() const {
    return SimplifiedLocControl::localString("achievement_level", info ? info->chainNumber : 0);
}

// Loading and saving

void AchievementHandler::loadWithDefinition(AchievementDefinitionPtr definition) {
    info = std::move(definition);
    load();
}

void AchievementHandler::load() {
    if (!info) {
        ZDebug::LogError("[AchievementHandler] load was called without a definition");
        return;
    }
    stateList.emplace(info->achievementID);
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
    loadState(*stateList);
    checkProgress();
    RefreshBadge();
}

void AchievementHandler::save() {
    // A tier that has counted nothing leaves no row behind.
    if (!stateList || !info || info->progress == 0) {
        return;
    }
    writeRow();
    RefreshBadge();
}

void AchievementHandler::writeRow() {
    stateList->reset();
    stateFlags.clear();
    stateFlags.setFlag(completedFlag, isCompleted);
    stateFlags.setFlag(collectedFlag, isCollected);
    stateFlags.setFlag(startedFlag, isStarted);
    stateList->pushState(stateFlags.intValue());
    stateList->pushFloatState(info->progress);
    stateList->pushFloatState(lastReportedProgress);
    stateList->pushState(basicCounter);
    saveState(*stateList);
    stateList->save();
}

void AchievementHandler::UpdateStateList(float progress, bool completed, bool collected, bool started,
                                         int givenCount) {
    if (!info) {
        return;
    }
    info->progress = progress;
    lastReportedProgress = progress;
    // The count is what was counted, so it is kept as given. Rebuilding it from the float fraction would
    // lose a step to rounding (53 of 100 is 0.53f, which times 100 is 52.99…).
    if (givenCount >= 0) {
        basicCounter = givenCount;
    } else {
        const int goal = goalCount();
        basicCounter = progress >= 1 ? goal : std::clamp(int(std::lround(goal * progress)), 0, goal);
    }
    isCompleted = completed;
    isCollected = collected;
    isStarted = started;
    if (!stateList) {
        stateList.emplace(info->achievementID);
    }
    writeRow();
    if (isCollected) {
        RefreshBadge();
    } else if (!isCompleted && isStarted && !isCheckingForProgress) {
        startAchievement();
    }
    checkProgress();
}

void AchievementHandler::RefreshBadge() {
    if (!isCollected || !info) {
        return;
    }
    isCheckingForProgress = false;
    basicCounter = goalCount();
    const auto badges = BadgeSaveController::instance();
    if (!badges) {
        return;
    }
    const std::string id = achievementID();
    for (const BadgeData& badge : badges->badges()) {
        if (!badge.achievementID.empty() && id.starts_with(text::toLower(badge.achievementID))) {
            badges->AddBadge(badge.badgeID, info->chainNumber);
            return;
        }
    }
}

// Counting

void AchievementHandler::checkProgress() {
    if (!info) {
        return;
    }
    if (!isCompleted || info->hasCarryOverCount) {
        calculateProgress();
        reportProgress();
    }
}

void AchievementHandler::calculateProgress() {
    if (!info) {
        return;
    }
    if (const int goal = goalCount(); basicCounter < goal) {
        info->progress = static_cast<float>(basicCounter) / static_cast<float>(goal);
        return;
    }
    info->progress = 100;
    if (const auto controller = AchievementController::instance()) {
        controller->achievementDidComplete(*this);
    } else if (!isCompleted) {
        achievementDidComplete();
    }
}

void AchievementHandler::incrementCounter(int amount) {
    basicCounter += amount;
    checkProgress();
}

void AchievementHandler::setSpecificCount(int amount) {
    basicCounter = amount;
    save();
    checkProgress();
}

void AchievementHandler::decrementCounter(int amount) {
    basicCounter -= amount;
    save();
    updateSavedDataToCloud();
}

// Reports

void AchievementHandler::reportProgress() {
    reportProgressToPlatform();
    reportProgressToListeners();
    save();
}

void AchievementHandler::reportProgressToListeners() {
    if (delegateListener) {
        delegateListener();
    }
}

void AchievementHandler::reportProgressToPlatform() {
    if (!info) {
        return;
    }
    SocialWrapper::ReportGoalProgress(platformID(), std::min(info->progress, 100.0f), lastReportedProgress,
                                      whileAlive([this](bool success) { handleProgressResult(success); }));
}

void AchievementHandler::handleProgressResult(bool success) {
    if (success && info) {
        lastReportedProgress = std::min(info->progress, 100.0f) + 0.01f;
        save();
    }
}

void AchievementHandler::updateSavedDataToCloud() const {
    PlayFabController::CallUpdateAchievement(achievementID(), progress(), isCollected, isCompleted, isStarted,
                                             count(), {});
}

// Completion and collection

void AchievementHandler::achievementDidComplete() {
    isCompleted = true;
    if (!info || !info->hasCarryOverCount) {
        stopCheckingForProgress();
        isCheckingForProgress = false;
    }
    save();
}

void AchievementHandler::achievementWasCollected() {
    if (isCollected) {
        return;
    }
    isCollected = true;
    // A collected tier counts no more, even one that carries its count over.
    stopCheckingForProgress();
    save();
    calculateProgress();
    startNextAchievementInChain();
    save();
    GameStateController::save();
    updateSavedDataToCloud();
}

void AchievementHandler::uncollectAchievement() {
    isCollected = false;
    calculateProgress();
    save();
}

void AchievementHandler::recycleAchievement() {
    if (info) {
        GameStateController::removePlayerKey(info->achievementID);
        // Loading never lowers the progress, so a tier that was complete would stay at 100 without this.
        info->progress = 0;
    }
    load();
}

void AchievementHandler::wipeAchievement() {
    stopCheckingForProgress();
    isCheckingForProgress = false;
    recycleAchievement();
    calculateProgress();
}

// Chains

void AchievementHandler::startAchievementChain() {
    if (isCompleteAndCollected()) {
        startNextAchievementInChain();
    } else {
        startAchievement();
    }
}

void AchievementHandler::startAchievement() {
    isStarted = true;
    const bool countsOn = !isCompleted || (info && info->hasCarryOverCount);
    if (!isCheckingForProgress && countsOn && !isCollected) {
        startCheckingForProgress();
        isCheckingForProgress = true;
    }
    save();
}

AchievementHandler* AchievementHandler::nextAchievementInChain() const {
    const auto controller = AchievementController::instance();
    return controller && info ? controller->handlerWithID(info->nextAchievementInChain) : nullptr;
}

void AchievementHandler::startNextAchievementInChain() {
    if (!info || !info->hasChainedAchievement()) {
        return;
    }
    AchievementHandler* next = nextAchievementInChain();
    if (!next || next == this) {
        return;
    }
    ZDebug::Log("Next Achievement: {}", next->achievementID());
    next->startAchievementChain();
    if (next->info->hasCarryOverCount && next->count() < count()) {
        next->basicCounter += count();
        next->checkProgress();
        PlayFabController::CallAddAchievement(next->achievementID(), {});
    }
    next->UpdateStateList(next->progress(), next->isCompleted, next->isCollected, next->isStarted,
                          next->count());
    next->updateSavedDataToCloud();
}
