#pragma once

#include "progression/goals/GoalHandler.h"
#include "progression/missions/MissionDefinition.h"

/// Watches one of the day's missions: counts its notifications towards the goal, saves how far it has got
/// under the mission's id, and tells `MissionController` when the goal is reached. It then waits to be
/// claimed.
///
/// Each kind of mission derives from it and chooses what it hears; see MissionKinds.h.
class MissionHandler : public GoalHandler<MissionDefinition, &MissionDefinition::missionID> {
public:
    static void describe(engine::Type<MissionHandler>& type);

    virtual std::string behaviourKey() const { return "AbstractMissionHandler"; }
    /// Forgets the saved row and starts again from nothing.
    virtual void recycleMission();

    void load() override;
    void save() override;
    void startMission();
    /// Stops counting; nothing when already complete.
    void missionDidComplete();
    /// Saves the whole game at once, so that a claim is never paid twice.
    void missionWasCollected();
    void uncollectMission() { uncollect(); }
    void wipeMission();

    void decrementCounter(int amount);
    /// Keeps the progress at 100 at most before it is reported.
    void reportProgressToPlatform() override;

    /// Lower case.
    std::string missionID() const { return lowerCaseID(); }

    /// The mission came from a reroll of its slot, which can be rerolled only once a day.
    bool hasBeenRefreshed = false;

protected:
    void reachedGoal() override;
    void loadOwnFlags(const GameStateFlags& flags) override;
    void saveOwnFlags(GameStateFlags& flags) const override;

private:
    void onDestroy() override { stopCheckingForProgress(); }
};
