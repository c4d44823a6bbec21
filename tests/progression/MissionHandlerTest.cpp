/*
 * Drives missions through the notifications they listen to, then reads back their counts, progress
 * and saved records. Missions are defined before a backend day arrives, and the handlers are read
 * only after that day. One test takes three missions of the same kind past their goal, and the
 * other runs a table of kinds, with one mission defined for each case.
 */
#include "core/notifications/NotificationServer.h"
#include "progression/MissionFixture.h"

namespace {

using MissionHandlerTest = MissionFixture;

TEST_F(MissionHandlerTest, AMissionCountsToItsGoalSavingEachStepAndThenStops) {
    // One posted death reaches all three missions, so each of them counts it, and the completions
    // add up to three.
    for (const char* id : {"alpha", "beta", "gamma"}) {
        defineSimple(id, "MissionDeaths", 10);
    }
    dayArrives(40);
    int completions = 0;
    NotificationServer::addObserver(*state, "MissionDidComplete", [&] { ++completions; });

    for (int death = 0; death < 4; ++death) {
        NotificationServer::postNotification("PlayerDied");
    }
    // While a mission runs, its progress is the share of the goal: 4 of 10 deaths give 0.4.
    EXPECT_FLOAT_EQ(handler("alpha").progress(), 0.4f);
    // The second value of the record is the progress and the last is the count. The first changes
    // from 4 to 5 once the mission is complete.
    EXPECT_EQ(saved("alpha"), "4,0.4,0,4");
    EXPECT_EQ(handler("alpha").localizedFlavor(true), "alpha_desc");

    // Four deaths and eight more make twelve, two beyond the goal. The count must stay at 10, and
    // each mission may report its completion only once.
    for (int death = 0; death < 8; ++death) {
        NotificationServer::postNotification("PlayerDied");
    }
    EXPECT_EQ(handler("alpha").count(), 10);
    // A complete mission reads 100 here, not 1, so this value is not on the same scale as the 0.4
    // above.
    EXPECT_EQ(handler("alpha").progress(), 100);
    EXPECT_EQ(saved("alpha"), "5,100,0,10");
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(controller().hasUncollectedMissions());
}

/// The count of a mission of one kind after some notifications.
struct KindCase {
    std::string_view kind;
    // Goes into the row as one more field. When it is empty, the row ends at "none" with no
    // trailing separator.
    std::string_view args;
    // Posted in this order, which the magnet cases depend on: a crystal before "MagModeOn" and a
    // star after "MagModeOff" do not count, so only the two pickups in between do.
    std::vector<std::pair<std::string_view, engine::Value>> heard;
    int count;
};

TEST_F(MissionHandlerTest, EachKindCountsOnlyWhatIsItsOwn) {
    // Most rows mix the kind's own event with a foreign one. The seconds survived lose their
    // fraction, 12.9 giving 12, and zero or negative seconds add nothing.
    const KindCase cases[] = {
        {"MissionCrystals", "", {{"PlayerCollectedCrystal", {}}, {"PlayerCollectedStar", {}}}, 1},
        {"MissionStars", "", {{"PlayerCollectedStar", {}}, {"PlayerCollectedCrystal", {}}}, 1},
        {"MissionHops",
         "",
         {{"PlayerDidMoveUpNotification", {}},
          {"PlayerDidTapNotification", {}},
          {"PlayerDidMoveLeftNotification", {}},
          {"PlayerMovedForward", {}}},
         3},
        // A world named in the row arrives lower-cased, and restricts nothing.
        {"MissionHops", "desert", {{"PlayerDidMoveDownNotification", {}}}, 1},
        {"MissionStayAlive", "", {{"PlayerCharacterNoLongerInLevel", 12.9f}}, 12},
        {"MissionStayAlive",
         "",
         {{"PlayerCharacterNoLongerInLevel", 0.0f}, {"PlayerCharacterNoLongerInLevel", -3.0f}},
         0},
        {"MissionMagnetMode",
         "",
         {{"PlayerCollectedCrystal", {}},
          {"MagModeOn", {}},
          {"PlayerCollectedCrystal", {}},
          {"PlayerCollectedStar", {}},
          {"MagModeOff", {}},
          {"PlayerCollectedStar", {}}},
         2},
        {"MissionMagnetMode",
         "star",
         {{"MagModeOn", {}}, {"PlayerCollectedCrystal", {}}, {"PlayerCollectedStar", {}}},
         1},
        {"MissionWater", "", {{"PlayerJumpedOffWaterSlice", {}}, {"PlayerDied", {}}}, 1},
        {"MissionReviveChar", "", {{"CharacterRestored", std::string("brisa")}}, 1},
        {"MissionSwordSlash", "", {{"SwordSlashDeath", {}}, {"PlayerDestroyedEnemy", {}}}, 1},
        {"MissionWaterWalk", "", {{"PlayerJumpedOffWaterSlice", {}}}, 0},
    };
    int day = 40;
    for (const KindCase& each : cases) {
        const std::string label = fmt::format("{} {}", each.kind, each.args);
        // Each case reuses the id "probe", so the rows of earlier cases are dropped from the list
        // that restart() would replay.
        rows.clear();
        define(fmt::format("probe|probe|probe_desc||10|{}|100|crystals:10|none{}", each.kind,
                           each.args.empty() ? "" : fmt::format("|{}", each.args)));
        dayArrives(++day);
        // Stops the test before handler() would dereference a mission that is not there, and shows
        // that defining "probe" again adds no second one.
        ASSERT_EQ(activeIDs(), std::vector<std::string>{"probe"}) << label;
        for (const auto& [name, payload] : each.heard) {
            NotificationServer::postNotification(name, payload);
        }
        EXPECT_EQ(handler("probe").count(), each.count) << label;
    }
}

} // namespace
