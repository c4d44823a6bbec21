#pragma once

#include "engine/scene/Component.h"
#include "progression/missions/MissionDefinition.h"
#include "state/values/GameStateFlags.h"
#include "state/values/GameStateList.h"

#include <optional>

/// Watches one of the day's missions: counts its notifications towards the goal, saves how far it has got
/// under the mission's id, and tells `MissionController` when the goal is reached. It then waits to be
/// claimed.
///
/// Each kind of mission derives from it and chooses what it hears; see MissionKinds.h.
class MissionHandler : public engine::Component {
public:
    static void describe(engine::Type<MissionHandler>& type);

    virtual std::string behaviourKey() const { return "AbstractMissionHandler"; }
    /// Forgets the saved row and starts again from nothing.
    virtual void recycleMission();
    /// The kind's own saved values, after the four of every mission.
    virtual void loadState(GameStateList& /*list*/) {}
    virtual void saveState(GameStateList& /*list*/) const {}
    virtual void startCheckingForProgress() {}
    virtual void stopCheckingForProgress() {}
    virtual int count() const { return basicCounter; }
    virtual void calculateProgress();
    virtual std::string localizedTitle() const;
    /// The description, with the number still to go when `includeProgress`, else with the goal.
    virtual std::string localizedFlavor(bool includeProgress) const;
    virtual int goalCount() const { return info ? info->goalCount : 0; }

    void load();
    void loadWithDefinition(MissionDefinitionPtr definition);
    void save();
    void startMission();
    /// Stops counting; nothing when already complete.
    void missionDidComplete();
    /// Saves the whole game at once, so that a claim is never paid twice.
    void missionWasCollected();
    void uncollectMission();
    void wipeMission();

    void incrementCounter(int amount);
    void decrementCounter(int amount);
    void setSpecificCount(int amount);
    void checkProgress();
    void reportProgress();
    void reportProgressToListeners();
    void reportProgressToPlatform();
    void handleProgressResult(bool success);

    /// Lower case.
    std::string missionID() const;
    std::string reward() const { return info ? info->reward : std::string(); }
    float progress() const { return info ? info->progress : 0; }
    bool isComplete() const { return isCompleted; }
    bool isActive() const { return isStarted && !isCollected; }
    bool hasStarted() const { return isStarted; }
    bool needsToBeCollected() const { return isCompleted && !isCollected; }
    bool isCompleteAndCollected() const { return isCompleted && isCollected; }

    MissionDefinitionPtr info;
    /// What the platform last took, plus 0.01.
    float lastReportedProgress = 0;
    engine::Action delegateListener;
    bool isCompleted = false;
    bool isCollected = false;
    bool isStarted = false;
    /// The mission came from a reroll of its slot, which can be rerolled only once a day.
    bool hasBeenRefreshed = false;
    int basicCounter = 0;
    bool isCheckingForProgress = false;

private:
    void onDestroy() override { stopCheckingForProgress(); }

    std::optional<GameStateList> stateList;
    GameStateFlags stateFlags;
};
