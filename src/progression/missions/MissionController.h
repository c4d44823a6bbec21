#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/loot/LootDropTable.h"
#include "core/objects/SingletonBehaviour.h"
#include "progression/missions/MissionDefinition.h"
#include "state/pause/IPauseable.h"
#include "state/values/GameStateList.h"

#include <map>
#include <optional>

class Command;
struct PlayFabDailyLevelData;
class MissionHandler;

/// The daily missions: three a day, drawn by weight from those that the configuration defines with
/// "defineMission", each watched by a handler of its kind that counts towards its goal.
///
/// The missions turn over when the backend's day changes, which the controller learns when it asks for the
/// day at the start of the app; an app run that spans the change keeps its missions. It saves the day and the
/// missions' ids under "misCon"; each handler saves its own progress under the mission's id.
class MissionController : public SingletonBehaviour<MissionController>, public IPauseable {
public:
    static constexpr int MAX_MISSIONS = 3;

    static void describe(engine::Type<MissionController>& type);

    void bootstrap();
    /// Runs twice: before the configuration, and after every boot step.
    void bootstrapDidComplete();

    MissionDefinitionPtr missionDefinitionWithID(std::string_view missionID) const;
    /// The backend day that the missions belong to; 0 after a reset.
    int GetDayNumber() const { return dailyMissionNum; }
    /// 1 once a daily level has been completed since the last reset. A preference, so a wipe of the save
    /// alone keeps it; `clearState` zeroes it.
    static int CompletedDailyLevelToday();
    static void SetCompletedDailyLevelToday(int value);

    void loadState();
    void saveState();
    /// Forgets the missions and their progress.
    void clearState();
    void startMissions();
    /// Replaces one active mission by a fresh draw, in its slot; null, replacing nothing, when the id is not
    /// active or there is nothing left to draw.
    MissionHandler* refreshMission(std::string_view missionID);
    MissionHandler* handlerWithID(std::string_view missionID) const;
    const MissionHandler* handlerPrefabWithBehaviour(std::string_view behaviourKey) const;
    void loadMissionHandlers(const MissionDefinitionPtr& definition, bool reset);
    /// Asks the backend for its day, through the queue, and sets the missions up for it.
    void updateFromPlayFab();
    /// The backend's answer: a new day resets the missions; either way the day's three are set up.
    void dailyLevelDataArrived(const PlayFabDailyLevelData& data);
    static bool isSupportedPlatform();
    void authenticationDidComplete(bool success);

    /// Called by a handler at its goal.
    static void missionDidComplete(MissionHandler& handler);
    static void missionWasCollected(MissionHandler& handler);
    static void processCompletedMission(MissionHandler& handler);
    /// Shows and grants the award, piece by piece.
    static void processReward(MissionHandler& handler);
    /// The award text's pieces as "name:amount"; nothing when any piece is malformed.
    static std::optional<std::vector<std::string>> awardPieces(std::string_view reward);

    bool hasUncollectedMissions() const;
    /// The handlers of today's missions, in slot order.
    std::vector<MissionHandler*> activeMissions() const;
    const std::vector<MissionDefinitionPtr>& definitions() const { return missionsInOrder; }

    void prepareForPause() override { saveState(); }
    void appDidReturnFromPause() override {}

    /// Inside the editor only: the day is `TESTDayIncrement` instead of the backend's.
    bool TESTMode = false;
    int TESTDayIncrement = 1;
    std::vector<std::string> testMissions;

private:
    void defineMission(Command& command);
    void fillDropTable();
    engine::Object* handlerPrefab(std::string_view behaviourKey) const;
    MissionHandler& makeHandler(const engine::Object& prefab, const MissionDefinitionPtr& definition);
    std::vector<std::string> activeIDs() const;

    std::vector<MissionDefinitionPtr> missionsInOrder;
    std::map<std::string, MissionDefinitionPtr, std::less<>> missionMap;
    std::vector<engine::Ref<engine::Object>> handlerPrefabs;
    std::vector<engine::Ref<MissionHandler>> activeHandlers;
    LootDropTable _missionDrops;
    std::vector<std::string> _prevMissions;
    std::optional<GameStateList> stateList;
    int dailyMissionNum = 0;
    /// Until the day's missions are set up, the saved ones are only ids, and saving keeps them as they are.
    bool handlersAreSetUp = false;
};

/// Registers the missions' command before the configuration runs, and asks for the day after the boot.
class MissionControllerBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<MissionControllerBooter>& type);

    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;
};
