/*
 * Follows the daily missions from their definitions to the draw, the saved day and the reroll.
 * Nothing is active until `dayArrives` gives the backend's day: the saved day brings the same
 * missions back with their progress, and a new day draws and counts afresh. The draw is not
 * predicted, so tests read the active ids back, or define just enough missions to leave no choice.
 */
#include "core/notifications/NotificationServer.h"
#include "progression/MissionFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using MissionControllerTest = MissionFixture;

void hop(int times) {
    // Each notification counts as one hop for the active "MissionHops" missions.
    for (int hop = 0; hop < times; ++hop) {
        NotificationServer::postNotification("PlayerDidMoveUpNotification");
    }
}

TEST_F(MissionControllerTest, TheFirstDayDrawsThreeMissionsAndALaterStartOnThatDayResumesThem) {
    for (const char* id : {"alpha", "beta", "gamma", "delta"}) {
        defineSimple(id, "MissionHops", 20);
    }
    EXPECT_THAT(activeIDs(), IsEmpty());
    dayArrives(40);
    const std::vector<std::string> drawn = activeIDs();
    ASSERT_EQ(drawn.size(), 3u);
    // The saved text holds the day, the number of missions and their ids in slot order, as in
    // "40,3,alpha,beta,gamma".
    EXPECT_EQ(saved("misCon"), fmt::format("40,3,{},{},{}", drawn[0], drawn[1], drawn[2]));
    hop(5);

    restart();
    EXPECT_THAT(activeIDs(), IsEmpty());
    dayArrives(40);
    // The second answer of the same start sets up nothing more.
    dayArrives(40);
    EXPECT_EQ(activeIDs(), drawn);
    EXPECT_EQ(handler(drawn[0]).count(), 5);
}

TEST_F(MissionControllerTest, ANewDayStartsEveryMissionFromNothingEvenOneDrawnAgain) {
    // Exactly three missions for three slots, so the next day has to draw the same ones again.
    // Progress left over from the day before would then show.
    for (const char* id : {"alpha", "beta", "gamma"}) {
        defineSimple(id, "MissionHops", 4);
    }
    dayArrives(40);
    hop(4);
    handler("alpha").missionWasCollected();
    MissionController::SetCompletedDailyLevelToday(1);

    restart();
    dayArrives(41);
    EXPECT_THAT(activeIDs(), UnorderedElementsAre("alpha", "beta", "gamma"));
    for (const MissionHandler* mission : controller().activeMissions()) {
        EXPECT_FALSE(mission->isCompleted || mission->isCollected) << mission->missionID();
        EXPECT_EQ(mission->count(), 0) << mission->missionID();
    }
    EXPECT_EQ(MissionController::CompletedDailyLevelToday(), 0);
}

TEST_F(MissionControllerTest, SavingBeforeTheDayIsKnownKeepsTheLoadedMissions) {
    for (const char* id : {"alpha", "beta", "gamma"}) {
        defineSimple(id, "MissionHops", 20);
    }
    dayArrives(40);
    hop(3);
    const std::string day = saved("misCon");

    // Offline: the backend never answers, and the app goes to the background.
    restart();
    // At this point no mission is active yet. Writing that state out would replace the saved day
    // with an empty one, and the three hops would be lost.
    controller().prepareForPause();
    EXPECT_EQ(saved("misCon"), day);

    restart();
    dayArrives(40);
    EXPECT_EQ(handler("beta").count(), 3);
}

TEST_F(MissionControllerTest, OnlyMissionsWhoseLevelIsOpenAreDrawnAndNoneTwice) {
    // The last field names the level that must be open. "none" and a blank both mean no condition,
    // but a row without the field is not drawn, nor is one whose level is still locked.
    define("open|open|open_desc||10|MissionHops|5|crystals:10|none");
    define("blank|blank|blank_desc||10|MissionHops|5|crystals:10|");
    define("locked|locked|locked_desc||10|MissionHops|5|crystals:10|desertlevel09");
    define("unnamed|unnamed|unnamed_desc||10|MissionHops|5|crystals:10");
    dayArrives(40);
    EXPECT_THAT(activeIDs(), UnorderedElementsAre("open", "blank"));
    // Two missions qualify for three slots; the third stays empty instead of repeating one.
    EXPECT_EQ(saved("misCon").substr(0, 5), "40,2,");
}

TEST_F(MissionControllerTest, ARerollBringsAFreshMissionIntoTheSameSlotOnce) {
    for (const char* id : {"alpha", "beta", "gamma", "delta"}) {
        defineSimple(id, "MissionHops", 20);
    }
    dayArrives(40);
    const std::vector<std::string> ids = activeIDs();
    const std::vector<std::string> all{"alpha", "beta", "gamma", "delta"};
    // Four missions are defined and three are drawn, so exactly one is left for this search to
    // find.
    const auto left = std::ranges::find_if(
        all, [&](const std::string& id) { return std::ranges::find(ids, id) == ids.end(); });
    // Claimed on an earlier day: completed, collected and started, at its goal.
    GameStateController::setPlayerStringForKey(*left, "7,100,0,20");

    // The old claim must be in the save before the reroll. If it were taken over, the new mission
    // would arrive completed, with a count of 20.
    MissionHandler* drawn = controller().refreshMission(ids[1]);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->missionID(), *left);
    EXPECT_EQ(activeIDs()[1], *left);
    EXPECT_FALSE(drawn->isCompleted || drawn->isCollected);
    EXPECT_EQ(drawn->count(), 0);
    EXPECT_TRUE(drawn->hasBeenRefreshed);
    hop(2);
    EXPECT_EQ(drawn->count(), 2);
    // The new id takes the middle slot in the saved text too, and its neighbours keep their
    // places.
    EXPECT_EQ(saved("misCon"), fmt::format("40,3,{},{},{}", ids[0], *left, ids[2]));
}

TEST_F(MissionControllerTest, ARerollWithNothingLeftToDrawOrOfAMissionNotOnShowChangesNothing) {
    for (const char* id : {"alpha", "beta", "gamma"}) {
        defineSimple(id, "MissionHops", 20);
    }
    dayArrives(40);
    const std::vector<std::string> ids = activeIDs();
    // All three missions are already on show, so there is nothing to swap in. The unknown id below
    // is refused in the same way, with null.
    EXPECT_EQ(controller().refreshMission(ids[0]), nullptr);
    EXPECT_EQ(controller().refreshMission("omega"), nullptr);
    EXPECT_EQ(activeIDs(), ids);
}

TEST_F(MissionControllerTest, AnAwardTextFallsIntoItsPiecesOrIsRefusedWhole) {
    // Two spaces make no empty piece and "x" reads as 0, but an entry without a colon refuses the
    // whole text and logs an error.
    EXPECT_THAT(*MissionController::awardPieces("crystals:40  stars:5 tokens:x"),
                ElementsAre("crystals:40", "stars:5", "tokens:0"));
    EXPECT_FALSE(MissionController::awardPieces("crystals:40 stars"));
    EXPECT_THAT(logs.takeErrors(), ElementsAre(testing::HasSubstr("invalid format: stars")));
}

TEST_F(MissionControllerTest, ARedefinitionReachesTheMissionOnShow) {
    for (const char* id : {"alpha", "beta", "gamma"}) {
        defineSimple(id, "MissionHops", 20);
    }
    dayArrives(40);
    // The goal falls from 20 to 3 after the draw, so three hops complete the mission only if the
    // active one takes the new row. The definition is replaced, not added, which keeps the count
    // at 3.
    defineSimple("beta", "MissionHops", 3);
    hop(3);
    EXPECT_TRUE(handler("beta").isCompleted);
    EXPECT_EQ(controller().definitions().size(), 3u);
}

TEST_F(MissionControllerTest, AWipeOfTheSaveForgetsTheDay) {
    for (const char* id : {"alpha", "beta", "gamma"}) {
        defineSimple(id, "MissionHops", 20);
    }
    dayArrives(40);
    hop(3);
    controller().clearState();
    EXPECT_THAT(activeIDs(), IsEmpty());
    // Day 0 with no missions, so no backend day used here matches it.
    EXPECT_EQ(saved("misCon"), "0,0");
    // The same backend day is then a new one.
    dayArrives(40);
    EXPECT_THAT(activeIDs(), UnorderedElementsAre("alpha", "beta", "gamma"));
    EXPECT_EQ(handler("alpha").count(), 0);
}

} // namespace
