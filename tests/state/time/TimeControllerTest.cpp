/*
 * Tests what the game derives from the clock: play time stamps, day numbers, ad cooldowns, time
 * scale, wording and event windows. Runs are marked by posting the start and end notifications,
 * and results are read from TimeController or from the keys it leaves in the player's store. Some
 * tests step frames to let time run, while others move or set the test clock directly, which runs
 * no frames.
 */
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "state/time/EventTimeLock.h"
#include "support/GameStateTest.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using State = GameStateController;
using TimeControllerTest = GameStateTest;

TEST_F(TimeControllerTest, StampsThePlayTimeAndCountsEachDayOnce) {
    stepSeconds(35);
    NotificationServer::postNotification("GameDidStartNotification");
    stepSeconds(5.5);
    NotificationServer::postNotification("GameDidEndNotification");
    // 35 + 5.5 + 4.4 makes 44.9 seconds, just short of the first stamp at 45; the next 0.2 crosses
    // it.
    stepSeconds(4.4);
    EXPECT_FALSE(State::playerKeyExists("ts1"));
    stepSeconds(0.2);
    EXPECT_EQ(State::playerStringForKey("tcre"), "45");
    // Only whole seconds count, so the 5.5 between the start and end notifications are stored as
    // 5.
    EXPECT_EQ(State::playerStringForKey("tce"), "5");
    EXPECT_EQ(State::playerStringForKey("ldp"), "20822");
    EXPECT_FALSE(State::playerKeyExists("tclkg"));

    stepSeconds(16);
    EXPECT_EQ(State::playerStringForKey("dpo"), "1");
    testPlatform.clock.advance(TimeSpan::fromDays(1));
    reloadState();
    stepSeconds(45.1);
    // The first launch left 60 and the second adds 45. The second or so played after the stamp at
    // 60 is not carried over.
    EXPECT_EQ(State::playerStringForKey("tcre"), "105");
    EXPECT_EQ(State::playerStringForKey("dpo"), "2");
}

TEST_F(TimeControllerTest, HoldsTheSlowMotionScaleUntilItIsReset) {
    NotificationServer::postNotification("StartNewTimeScale", 0.5f);
    EXPECT_EQ(TimeController::relativeTimeScale(), 0.5f);
    NotificationServer::postNotification("ResetNewTimeScale");
    EXPECT_EQ(TimeController::relativeTimeScale(), 1);
}

TEST_F(TimeControllerTest, DaysFollowTheTimeZone) {
    testPlatform.clock.setUtc({2024, 3, 4, 23, 30});
    // Two hours ahead of UTC, 23:30 on 4 March is already 01:30 on 5 March, the day that the three
    // numbers below give.
    testPlatform.clock.setUtcOffset(TimeSpan::fromHours(2));
    EXPECT_EQ(TimeController::GetTodayInt(), 20240305);
    EXPECT_EQ(TimeController::GetTodayIntWithoutYear(), 305);
    EXPECT_EQ(TimeController::GetDaysSinceEpochInt(), 19787);
    // Passing false counts to midnight in UTC, 30 minutes off, although the local day has only
    // begun.
    EXPECT_EQ(TimeController::timeUntilMidnight(false), TimeSpan::fromMinutes(30));
    // From 01:30 on the 5th to noon on the 6th is 22.5 + 12 = 34.5 hours.
    EXPECT_EQ(TimeController::timeUntilLocalMiddayTomorrow(), TimeSpan::fromHours(34.5));
    EXPECT_EQ(TimeController::notificationTimeTomorrow(10, 11), DateTime(2024, 3, 6, 10));
    EXPECT_EQ(TimeController::getNextSensibleTimeOfDay({2024, 3, 5, 6}), DateTime(2024, 3, 5, 9));
    // 17:00 is the last minute that still gets 19:00 the same day; a minute later the answer is
    // 9:00 the next morning.
    EXPECT_EQ(TimeController::getNextSensibleTimeOfDay({2024, 3, 5, 17}), DateTime(2024, 3, 5, 19));
    EXPECT_EQ(TimeController::getNextSensibleTimeOfDay({2024, 3, 5, 17, 1}), DateTime(2024, 3, 6, 9));
}

TEST_F(TimeControllerTest, AdCooldownsRunDownOnlyDuringRuns) {
    // 0.1 minutes are 6 seconds, so stepping 7 outlasts either interval.
    EnvironmentController::addEnvironmentValueForKey("0.1", "refill life with ad minutes interval");
    EnvironmentController::addEnvironmentValueForKey("0.1", "interstitial minutes boot grace period");
    EXPECT_FALSE(TimeController::interstitialCooldownHasElapsed());
    stepSeconds(7);
    EXPECT_TRUE(TimeController::interstitialCooldownHasElapsed());
    // The same 7 seconds ended the interstitial grace period but not this cooldown, which runs
    // down only once a run has started.
    EXPECT_FALSE(TimeController::refillLifeAdCooldownHasElapsed());
    NotificationServer::postNotification("GameDidStartNotification");
    stepSeconds(7);
    EXPECT_TRUE(TimeController::refillLifeAdCooldownHasElapsed());
    TimeController::resetRefillLifeAdCooldown();
    EXPECT_FALSE(TimeController::refillLifeAdCooldownHasElapsed());
}

TEST_F(TimeControllerTest, PutsCountdownsAndPastTimesIntoWords) {
    // The wording needs the localization service, which this fixture does not boot by itself.
    spawnTemplate("Templates/Services/Localization").get<BootableBehaviour>()->bootstrap([] {});
    for (const auto& [minutes, words] : {std::pair{1440.0, "1d"},
                                         {1620, "1d 3h"},
                                         {125, "2h 05m"},
                                         {180, "3h"},
                                         {59.9, "59m"},
                                         {0.5, "1m"},
                                         {-2000, "1m"}}) {
        // Minutes are cut, not rounded, so 59.9 reads 59m, but the result never falls below 1m,
        // even for a time long past. Zero parts are left out: 180 minutes are 3h.
        EXPECT_EQ(TimeController::getTimeUntilTimespanEndsString(TimeSpan::fromMinutes(minutes)), words);
    }
    for (const auto& [seconds, words] : {std::pair{4.0, "Now"},
                                         {30, "30 seconds ago"},
                                         {61, "A minute ago"},
                                         {6000, "2 hours ago"},
                                         {1e8, "1,157 days ago"},
                                         {4e8, "Never"}}) {
        // Here hours are rounded: 6000 seconds are 1.67 hours and read as 2. 1e8 seconds are 1,157
        // days, while 4e8, about 4,630 days, count as Never.
        EXPECT_EQ(TimeController::timespanToShortString(TimeSpan::fromSeconds(seconds)), words);
    }
    EXPECT_EQ(TimeController::howLongAgo("1/4/2027 7:30:00 AM"), "2.5 hours ago");
    EXPECT_EQ(TimeController::howLongAgo("once"), "Some time ago");
}

TEST_F(TimeControllerTest, AnEventWindowIncludesBothEnds) {
    const EventTimeLock event("2027-01-04 12:00:00 PM", "2027-01-05 12:00:00 AM");
    EXPECT_EQ(event.timeUntilEvent(), TimeSpan::fromHours(2));
    // The advances add up from 10:00: first to 12:00, the exact start, then to midnight, the exact
    // end.
    for (const double hours : {2, 12}) {
        testPlatform.clock.advance(TimeSpan::fromHours(hours));
        EXPECT_TRUE(event.isEventActive());
        EXPECT_FALSE(event.isEventOver());
    }
    testPlatform.clock.advanceSeconds(1);
    EXPECT_TRUE(event.isEventOver());

    // An end that cannot be parsed closes the event and logs one error.
    EXPECT_TRUE(EventTimeLock("2027-01-04 12:00:00 PM", "soon").isEventOver());
    EXPECT_THAT(logs.takeErrors(), testing::SizeIs(1));
}

} // namespace
