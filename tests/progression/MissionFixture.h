#pragma once

#include "backend/PlayFabDailyLevelData.h"
#include "core/config/CommandDispatch.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionHandler.h"
#include "progression/wallet/WealthController.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"
#include "support/PanelTest.h"

/// The missions' service with the game's canvas and a fresh game state, but no boot and no backend. Define
/// missions as the configuration does, with `define`, and let the backend tell its day with `dayArrives`.
class MissionFixture : public PanelTest {
protected:
    MissionFixture() {
        bootState();
        boot();
    }

    /// Drops the game state without saving, as a crash does, and loads it from the disk again.
    void reloadSavedState() {
        state->destroyNow();
        bootState();
    }

    /// A new start of the app on the same save: the configuration runs again, and nothing is set up.
    void restart() {
        missions->destroyNow();
        CommandDispatch::dispatcher().clearCommandRegistry();
        boot();
        for (const std::string& row : rows) {
            define(row);
        }
    }

    static MissionController& controller() { return *MissionController::instance(); }

    /// Fields as a row holds them after its name, joined by "|".
    void define(std::string_view fields) {
        if (std::ranges::find(rows, fields) == rows.end()) {
            rows.emplace_back(fields);
        }
        Command row = Command::fromLine(fmt::format("defineMission|{}", fields), true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(row) && row.success()) << fields;
    }

    /// A mission with no level to open and an award of 10 crystals.
    void defineSimple(std::string_view id, std::string_view kind, int goal) {
        define(fmt::format("{}|{}|{}_desc||10|{}|{}|crystals:10|none", id, id, id, kind, goal));
    }

    static void dayArrives(int dayNumber) {
        PlayFabDailyLevelData data;
        data.DayNumber = dayNumber;
        controller().dailyLevelDataArrived(data);
    }

    static std::vector<std::string> activeIDs() {
        std::vector<std::string> ids;
        for (const MissionHandler* handler : controller().activeMissions()) {
            ids.push_back(handler->missionID());
        }
        return ids;
    }

    static MissionHandler& handler(std::string_view id) {
        MissionHandler* found = controller().handlerWithID(id);
        EXPECT_TRUE(found) << id;
        return *found;
    }

    static std::string saved(std::string_view key) { return GameStateController::playerStringForKey(key); }

    engine::Ref<engine::Object> state;
    engine::Ref<engine::Object> missions;
    std::vector<std::string> rows;

private:
    void bootState() {
        state = engine::Object::create("State");
        state->add<GameStateController>().bootstrap([] {});
        state->add<ApplicationPauseController>();
        state->add<TimeController>().bootstrapDidComplete([] {});
        // What the claims' chest pays into.
        state->add<WealthController>().loadState();
    }

    void boot() {
        missions = &spawnTemplate("Templates/Services/Missions");
        controller().bootstrap();
        controller().bootstrapDidComplete();
    }
};
