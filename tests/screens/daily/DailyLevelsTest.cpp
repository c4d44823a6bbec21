/*
 * Checks how a day number leads to a daily level, to a record of runs and to a reward. All of it
 * turns on cycles of days: a cycle has one level, its first run sends a notification, and the
 * reward for a run waits until the cycle of that run is over.
 */
#include "screens/daily/DailyLevels.h"

#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "support/GameStateTest.h"
#include "terrain/catalogue/LevelSaveController.h"

namespace {

class DailyLevels : public GameStateTest {
protected:
    DailyLevels() {
        levels.bootstrap();
        for (std::string_view id : {"first", "second", "third"}) {
            // runCommand gets tabs between the fields, so the first row arrives as
            // defineDailyLevelItem, 1, first, first, 1, delvi.
            CommandDispatch::dispatcher().runCommand(
                text::replace(fmt::format("defineDailyLevelItem|1|{}|{}|1|delvi", id, id), "|", "\t"));
        }
        NotificationServer::addObserver(engine::Object::create("Listener"), "UniqueDailyLevelPlayed",
                                        [this] { ++uniqueRuns; });
    }

    std::string levelOfDay(int day) const {
        return dailyLevels::levelOfCycle(dailyLevels::cycleOf(day))->levelName;
    }

    LevelSaveController& levels = make<LevelSaveController>();
    int uniqueRuns = 0;
};

TEST_F(DailyLevels, OneLevelServesAWholeCycleAndTheCyclesWalkThroughTheLevels) {
    for (const auto& [day, length, cycle] :
         {std::tuple(0, 3, 0),
          {2, 3, 0},
          {3, 3, 1},
          {5, 3, 1},
          {6, 3, 2},
          {1740, 3, 580},
          {9, 5, 1},
          // The day before the first, as "LastPlayedDaily" is when unset, and a record without cycles.
          {-1, 3, 0},
          {7, 0, 0}}) {
        EXPECT_EQ(dailyLevels::cycleOf(day, length), cycle) << day << " of " << length;
    }
    // Three levels are defined, so day 6 in cycle 2 gets the third and day 9 in cycle 3 wraps
    // round to the first.
    EXPECT_EQ(levelOfDay(3), "second");
    EXPECT_EQ(levelOfDay(4), "second");
    EXPECT_EQ(levelOfDay(5), "second");
    EXPECT_EQ(levelOfDay(6), "third");
    EXPECT_EQ(levelOfDay(9), "first");

    levels.TESTDailyLevels = true;
    // The override ignores case, and an unknown id falls back to the day's ordinary level.
    levels.TESTDailyLevelID = "Third";
    EXPECT_EQ(levelOfDay(0), "third");
    levels.TESTDailyLevelID = "nowhere";
    EXPECT_EQ(levelOfDay(0), "first");
}

TEST_F(DailyLevels, TheFirstRunOfEachCycleIsToldAndTheLastRunsDayWaitsForItsBoard) {
    dailyLevels::countRunStarted(3, 3);
    // Day 4 shares cycle 1 with day 3: no second notification, and the last played day stays 3,
    // yet the pending day moves on to 4.
    dailyLevels::countRunStarted(4, 3);
    EXPECT_EQ(uniqueRuns, 1);
    EXPECT_EQ(dailyLevels::lastPlayedDay(-1), 3);
    EXPECT_EQ(dailyLevels::pendingRewardDay(), 4);

    dailyLevels::countRunStarted(6, 3);
    EXPECT_EQ(uniqueRuns, 2);
    EXPECT_EQ(dailyLevels::lastPlayedDay(-1), 6);
    EXPECT_EQ(platform::preferences().getInt("EP_NTCRFDN", -1), 6);
}

TEST_F(DailyLevels, ABoardPaysOnlyOnceItsCycleIsOver) {
    // With the default length of three, day 4 belongs to the cycle of days 3 to 5, so its reward
    // falls due on day 6.
    for (const auto& [pending, today, due] : {std::tuple(4, 4, false),
                                              {4, 5, false},
                                              {4, 6, true},
                                              {4, 30, true},
                                              {3, 5, false},
                                              // Nothing waits; and a clock set back keeps the mark for later.
                                              {-1, 9, false},
                                              {0, 9, false},
                                              {7, 4, false}}) {
        EXPECT_EQ(dailyLevels::rewardIsDue(pending, today), due) << pending << " on " << today;
    }
    // Cycles of one day each.
    EXPECT_TRUE(dailyLevels::rewardIsDue(4, 5, 1));
}

} // namespace
