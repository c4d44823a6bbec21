/*
 * Turns a goal's count into progress, tells the games service and the listeners about it, and
 * keeps it in a saved row, for achievements and missions alike. A new count passes through
 * checkProgress to calculateProgress, which calls the deriving class's reachedGoal at the goal,
 * and then to reportProgress, which ends in a save. The definition in info holds the progress,
 * while the count and flags live in the handler. A definition has to be loaded before a row is
 * read or written.
 */
#include "progression/goals/GoalHandler.h"

#include "backend/SocialWrapper.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/achievements/AchievementDefinition.h"
#include "progression/missions/MissionDefinition.h"
#include "state/store/GameStateController.h"

#include <algorithm>

namespace {

// The bits of the first saved value that every goal has.
constexpr int completedFlag = 0;
constexpr int collectedFlag = 1;
// A deriving class's own flags start at 3, because they share one saved integer with these.
constexpr int startedFlag = 2;

} // namespace

template <class Definition, std::string Definition::* key>
std::string GoalHandler<Definition, key>::lowerCaseID() const {
    return info ? text::toLower(definitionID()) : std::string();
}

// Texts

template <class Definition, std::string Definition::* key>
std::string GoalHandler<Definition, key>::localizedTitle() const {
    return info ? SimplifiedLocControl::localString(definitionID()) : std::string();
}

template <class Definition, std::string Definition::* key>
std::string GoalHandler<Definition, key>::localizedFlavor(bool includeProgress) const {
    if (!info) {
        return {};
    }
    // With a goal of 10 and a count of 4 this gives 6, or 10 without progress. A kind that
    // overrides count() changes this text but not calculateProgress, which reads basicCounter.
    const int number = includeProgress ? goalCount() - count() : goalCount();
    return SimplifiedLocControl::localString(info->flavorLocKey, text::grouped(std::int64_t{number}));
}

// The saved row

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::loadWithDefinition(std::shared_ptr<Definition> definition) {
    // Set before load, because readRow takes both the row's key and the progress from info.
    info = std::move(definition);
    load();
}

// Values come back by position, so the order of reads must match the pushes in writeRow.
template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::readRow() {
    stateList.emplace(definitionID());
    stateFlags = GameStateFlags(stateList->nextInt());
    const float savedProgress = stateList->nextFloat();
    // Progress only rises here: a saved 0.5 replaces 0.2, but leaves 0.8 alone.
    if (savedProgress > info->progress) {
        info->progress = savedProgress;
    }
    lastReportedProgress = stateList->nextFloat();
    basicCounter = stateList->nextInt();
    isCompleted = stateFlags[completedFlag];
    isCollected = stateFlags[collectedFlag];
    isStarted = stateFlags[startedFlag];
    loadOwnFlags(stateFlags);
    // Comes last, so the kind's own values follow the four common ones and its hook already finds
    // the flags set.
    loadState(*stateList);
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::writeRow() {
    if (!stateList) {
        stateList.emplace(definitionID());
    }
    stateList->reset();
    // Flags are rebuilt from nothing on each write, so saveOwnFlags has to set every one its kind
    // wants kept.
    stateFlags.clear();
    stateFlags.setFlag(completedFlag, isCompleted);
    stateFlags.setFlag(collectedFlag, isCollected);
    stateFlags.setFlag(startedFlag, isStarted);
    saveOwnFlags(stateFlags);
    stateList->pushState(stateFlags.intValue());
    stateList->pushFloatState(info->progress);
    stateList->pushFloatState(lastReportedProgress);
    stateList->pushState(basicCounter);
    saveState(*stateList);
    stateList->save();
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::forgetRow() {
    if (info) {
        GameStateController::removePlayerKey(definitionID());
        // Loading never lowers the progress, so a goal that was complete would stay at 100 without this.
        info->progress = 0;
    }
}

// Counting

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::incrementCounter(int amount) {
    basicCounter += amount;
    checkProgress();
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::setSpecificCount(int amount) {
    basicCounter = amount;
    // Saved here as well, because checkProgress does nothing once countsOn is false and the new
    // count would stay unsaved.
    save();
    checkProgress();
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::checkProgress() {
    if (countsOn()) {
        calculateProgress();
        reportProgress();
    }
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::calculateProgress() {
    if (!info) {
        return;
    }
    // A goal of 0 with a count of 0 counts as reached, so it never gets to the division.
    if (const int goal = goalCount(); basicCounter < goal) {
        // The casts prevent integer division, which would make 3 of 4 come out as 0 instead of
        // 0.75.
        info->progress = static_cast<float>(basicCounter) / static_cast<float>(goal);
        return;
    }
    info->progress = 100;
    reachedGoal();
}

// Repeated calls start the checking once, until stopCounting clears the flag.
template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::startCounting() {
    if (!isCheckingForProgress) {
        startCheckingForProgress();
        isCheckingForProgress = true;
    }
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::stopCounting() {
    // Runs even if counting never started, so an override must cope with that.
    stopCheckingForProgress();
    isCheckingForProgress = false;
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::uncollect() {
    isCollected = false;
    // With the count still at the goal this calls reachedGoal again, after isCollected is cleared.
    calculateProgress();
    save();
}

// Reports

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::reportProgress() {
    reportProgressToPlatform();
    reportProgressToListeners();
    save();
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::reportProgressToListeners() {
    if (delegateListener) {
        delegateListener();
    }
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::reportProgressToPlatform() {
    if (!info) {
        return;
    }
    SocialWrapper::ReportGoalProgress(platformID(), std::min(info->progress, 100.0f), lastReportedProgress,
                                      whileAlive([this](bool success) { handleProgressResult(success); }));
}

template <class Definition, std::string Definition::* key>
void GoalHandler<Definition, key>::handleProgressResult(bool success) {
    if (success && info) {
        // A progress of 0.75 is kept as 0.76, and a finished goal as 100.01; a failed report
        // leaves the old value.
        lastReportedProgress = std::min(info->progress, 100.0f) + 0.01f;
        save();
    }
}

// The two kinds of goal there are; the members are defined here alone, so a third kind needs its line too.
template class GoalHandler<AchievementDefinition, &AchievementDefinition::achievementID>;
template class GoalHandler<MissionDefinition, &MissionDefinition::missionID>;
