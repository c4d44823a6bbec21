#pragma once

#include "progression/achievements/AchievementDefinition.h"
#include "progression/goals/GoalHandler.h"

/// Keeps one achievement tier: counts what its kind hears towards the goal, saves its count and flags under
/// the tier's id, reports to the games service, and when its award is collected grows the chain's badge and
/// starts the next tier.
///
/// A tier runs started → completed → collected. Each kind derives from it and chooses what it hears; see
/// AchievementKinds.h.
class AchievementHandler : public GoalHandler<AchievementDefinition, &AchievementDefinition::achievementID> {
public:
    static void describe(engine::Type<AchievementHandler>& type);

    virtual std::string behaviourKey() const { return "AbstractAchievementHandler"; }
    /// Forgets the saved row and loads again.
    virtual void recycleAchievement();
    virtual std::string localizedLevel() const;

    void load() override;
    void save() override;
    /// Takes a tier's state from elsewhere, as when a chain hands on to this tier. A count of 0 or more is
    /// kept as it is; a negative one is worked out from `progress`.
    void UpdateStateList(float progress, bool completed, bool collected, bool started, int givenCount);
    /// For a collected tier: the count stands at the goal and the chain's badge has this tier's piece.
    void RefreshBadge();

    void decrementCounter(int amount);
    void updateSavedDataToCloud() const;

    /// Called through `AchievementController::achievementDidComplete` at the goal.
    void achievementDidComplete();
    /// The award was taken: saves the whole game before anything is granted, so that it is taken once.
    void achievementWasCollected();
    void uncollectAchievement() { uncollect(); }
    /// Back to nothing: the saved row is removed and the tier stops counting.
    void wipeAchievement();

    void startAchievementChain();
    void startAchievement();
    void startNextAchievementInChain();
    AchievementHandler* nextAchievementInChain() const;

    bool isStartOfChain() const { return info && info->chainNumber == 1; }
    /// Lower case.
    std::string achievementID() const { return lowerCaseID(); }
    /// The id that the games service of this marketplace knows the tier by.
    std::string platformID() const override;

protected:
    void reachedGoal() override;
    /// A tier that carries its count over counts on after it is complete.
    bool countsOn() const override;
};
