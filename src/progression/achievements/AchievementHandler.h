#pragma once

#include "engine/scene/Component.h"
#include "progression/achievements/AchievementDefinition.h"
#include "state/values/GameStateFlags.h"
#include "state/values/GameStateList.h"

#include <optional>

/// Keeps one achievement tier: counts what its kind hears towards the goal, saves its count and flags under
/// the tier's id, reports to the games service, and when its award is collected grows the chain's badge and
/// starts the next tier.
///
/// A tier runs started → completed → collected. Each kind derives from it and chooses what it hears; see
/// AchievementKinds.h.
class AchievementHandler : public engine::Component {
public:
    static void describe(engine::Type<AchievementHandler>& type);

    virtual std::string behaviourKey() const { return "AbstractAchievementHandler"; }
    /// Forgets the saved row and loads again.
    virtual void recycleAchievement();
    /// The kind's own saved values, after the four of every tier.
    virtual void loadState(GameStateList& /*list*/) {}
    virtual void saveState(GameStateList& /*list*/) const {}
    virtual void startCheckingForProgress() {}
    virtual void stopCheckingForProgress() {}
    virtual int count() const { return basicCounter; }
    virtual void calculateProgress();
    virtual std::string localizedTitle() const;
    /// With `includeProgress`, "<1>" is what is left to do; otherwise the goal.
    virtual std::string localizedFlavor(bool includeProgress) const;
    virtual std::string localizedLevel() const;
    virtual int goalCount() const { return info ? info->goalCount : 0; }

    void loadWithDefinition(AchievementDefinitionPtr definition);
    void load();
    void save();
    /// Takes a tier's state from elsewhere, as when a chain hands on to this tier. A count of 0 or more is
    /// kept as it is; a negative one is worked out from `progress`.
    void UpdateStateList(float progress, bool completed, bool collected, bool started, int givenCount);
    /// For a collected tier: the count stands at the goal and the chain's badge has this tier's piece.
    void RefreshBadge();

    void checkProgress();
    void incrementCounter(int amount);
    void decrementCounter(int amount);
    void setSpecificCount(int amount);
    void reportProgress();
    void reportProgressToListeners();
    void reportProgressToPlatform();
    void handleProgressResult(bool success);
    void updateSavedDataToCloud() const;

    /// Called through `AchievementController::achievementDidComplete` at the goal.
    void achievementDidComplete();
    /// The award was taken: saves the whole game before anything is granted, so that it is taken once.
    void achievementWasCollected();
    void uncollectAchievement();
    /// Back to nothing: the saved row is removed and the tier stops counting.
    void wipeAchievement();

    void startAchievementChain();
    void startAchievement();
    void startNextAchievementInChain();
    AchievementHandler* nextAchievementInChain() const;

    bool isStartOfChain() const { return info && info->chainNumber == 1; }
    /// Lower case.
    std::string achievementID() const;
    std::string reward() const { return info ? info->reward : std::string(); }
    float progress() const { return info ? info->progress : 0; }
    bool isComplete() const { return isCompleted; }
    bool isActive() const { return isStarted && !isCollected; }
    bool hasStarted() const { return isStarted; }
    bool needsToBeCollected() const { return isCompleted && !isCollected; }
    bool isCompleteAndCollected() const { return isCompleted && isCollected; }
    /// The id that the games service of this marketplace knows the tier by.
    std::string platformID() const;

    AchievementDefinitionPtr info;
    float lastReportedProgress = 0;
    engine::Action delegateListener;
    bool isCompleted = false;
    bool isCollected = false;
    bool isStarted = false;
    int basicCounter = 0;
    bool isCheckingForProgress = false;

private:
    void writeRow();

    std::optional<GameStateList> stateList;
    GameStateFlags stateFlags;
};
