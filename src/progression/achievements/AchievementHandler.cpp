/*
 * Moves one achievement tier through started, completed and collected, saving its state along the
 * way. Reaching the goal goes through the controller, which completes the tier; collecting the
 * award then starts the next tier of the chain and can hand the count on to it. Saving and loading
 * also refresh the badge, so a collected tier's piece is checked again each time.
 */
#include "progression/achievements/AchievementHandler.h"

#include "backend/PlayFabController.h"
#include "core/config/EnvironmentController.h"
#include "core/text/Text.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/achievements/AchievementController.h"
#include "progression/badges/BadgeSaveController.h"
#include "state/store/GameStateController.h"

#include <cmath>

void AchievementHandler::describe(engine::Type<AchievementHandler>& /*type*/) {}

// Marketplaces other than the two named here use the tier's own lower-case id. Without a
// definition the result is empty.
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

std::string AchievementHandler::localizedLevel() const {
    return SimplifiedLocControl::localString("achievement_level", info ? info->chainNumber : 0);
}

// Loading and saving

void AchievementHandler::load() {
    if (!info) {
        ZDebug::LogError("[AchievementHandler] load was called without a definition");
        return;
    }
    // The row comes first because the badge refresh depends on the collected flag that it
    // restores.
    readRow();
    checkProgress();
    RefreshBadge();
}

void AchievementHandler::save() {
    // A tier that has counted nothing leaves no row behind.
    if (!hasRow() || info->progress == 0) {
        return;
    }
    writeRow();
    RefreshBadge();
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
        // With a goal of 100 and a progress of 0.53, rounding gives 53 where plain truncation
        // could give 52. A progress of 1 or more means the goal itself, which also covers the
        // value 100 that a finished tier holds.
        basicCounter = progress >= 1 ? goal : std::clamp(int(std::lround(goal * progress)), 0, goal);
    }
    isCompleted = completed;
    isCollected = collected;
    isStarted = started;
    writeRow();
    if (isCollected) {
        // A collected tier only needs its badge. One that is started and still open begins
        // counting, unless it is checking for progress already, so that it is not started twice.
        RefreshBadge();
    } else if (!isCompleted && isStarted && !isCheckingForProgress) {
        startAchievement();
    }
    checkProgress();
}

// Safe to repeat, because the tier's number is passed as the badge's limit: tier 2 raises a count
// of 1 to 2, and the next refresh finds 2 and changes nothing.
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
        // The badge's id is a prefix shared by the chain's tiers, lowered to match the tier's
        // lower-case id. An empty one is passed over because it would be a prefix of every id. The
        // first match in badge order wins.
        if (!badge.achievementID.empty() && id.starts_with(text::toLower(badge.achievementID))) {
            badges->AddBadge(badge.badgeID, info->chainNumber);
            return;
        }
    }
}

// Counting

bool AchievementHandler::countsOn() const {
    return info && (!isCompleted || info->hasCarryOverCount);
}

void AchievementHandler::reachedGoal() {
    // The controller is asked first; without one the tier completes itself, and only once, since a
    // tier that carries its count over can go on counting past its goal.
    if (const auto controller = AchievementController::instance()) {
        controller->achievementDidComplete(*this);
    } else if (!isCompleted) {
        achievementDidComplete();
    }
}

void AchievementHandler::decrementCounter(int amount) {
    basicCounter -= amount;
    save();
    updateSavedDataToCloud();
}

// The backend

void AchievementHandler::updateSavedDataToCloud() const {
    PlayFabController::CallUpdateAchievement(achievementID(), progress(), isCollected, isCompleted, isStarted,
                                             count(), {});
}

// Completion and collection

void AchievementHandler::achievementDidComplete() {
    // The flag is set before the save so that the written row includes it.
    isCompleted = true;
    if (!info || !info->hasCarryOverCount) {
        stopCounting();
    }
    save();
}

void AchievementHandler::achievementWasCollected() {
    if (isCollected) {
        return;
    }
    // Set before counting stops, because a kind that uploads on stopping sends the flags at that
    // moment. It also makes a second call return at the check above.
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

void AchievementHandler::recycleAchievement() {
    // The row has to go first, or loading would bring the old state straight back.
    forgetRow();
    load();
}

void AchievementHandler::wipeAchievement() {
    stopCounting();
    recycleAchievement();
    calculateProgress();
}

// Chains

void AchievementHandler::startAchievementChain() {
    // Together with startNextAchievementInChain this walks the chain past collected tiers: with
    // tiers 1 and 2 collected, a start at tier 1 ends up starting tier 3.
    if (isCompleteAndCollected()) {
        startNextAchievementInChain();
    } else {
        startAchievement();
    }
}

void AchievementHandler::startAchievement() {
    isStarted = true;
    // A completed tier that carries its count over resumes counting until it is collected; other
    // completed tiers do not.
    const bool stillCounts = !isCompleted || (info && info->hasCarryOverCount);
    if (stillCounts && !isCollected) {
        startCounting();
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
    // A tier that names itself as its successor would otherwise recurse without end.
    if (!next || next == this) {
        return;
    }
    ZDebug::Log("Next Achievement: {}", next->achievementID());
    next->startAchievementChain();
    // The flag of the receiving tier decides, not that of this one. A successor that has already
    // counted at least as much is left alone.
    if (next->info->hasCarryOverCount && next->count() < count()) {
        next->basicCounter += count();
        next->checkProgress();
        PlayFabController::CallAddAchievement(next->achievementID(), {});
    }
    // Handing the tier its own state looks redundant, but this path writes the row even at a
    // progress of 0, which save() skips.
    next->UpdateStateList(next->progress(), next->isCompleted, next->isCollected, next->isStarted,
                          next->count());
    next->updateSavedDataToCloud();
}
