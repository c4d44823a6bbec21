/*
 * Runs the timed packs in a booted game whose clock the tests can move. A pack starts only after a
 * set time has passed, so the tests either move that time into the past or check that the pack is
 * refused. While a pack runs, its start and end are saved under its id. It can stop as claimed or
 * as expired, and the two differ in what brings it back. One test also closes the game and boots
 * it again, to cover a pack that ends in between.
 */
#include "platform/Platform.h"
#include "progression/packs/TimedPacksManager.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelHelper.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"
#include "tutorial/TutorialPanel.h"

namespace {

using Times = TimedPacksManager::TimedPackTimeData;

constexpr std::string_view first = "timed_pack_733";
// Starts by itself on the map after `first` has expired.
constexpr std::string_view second = "timed_pack_3690";

class TimedPacks : public BootedGameTest {
protected:
    void bootOnMap() {
        boot();
        stepSeconds(2);
    }

    static TimedPacksManager& packs() { return *TimedPacksManager::instance(); }

    // Puts the limit a minute into the past, so that StartPack is accepted at once. While no limit
    // is set, StartPack does nothing.
    void allowPacksNow() {
        packs().SetTimeWhenPacksCanShow(platform::clock().localNow() - platform::TimeSpan::fromMinutes(1));
    }

    /// From another screen, so that the map is entered again.
    void visitMap() {
        PanelHelper::clearToPanels(screenGroups::characterSelect);
        stepSeconds(1);
        YorvWorldPanel::HardClearToMap();
        stepSeconds(1);
    }
};

TEST_F(TimedPacks, ACountdownReadsItsUnitsWithTwoDigitsBelowTheFirstAndZeroOnceEnded) {
    bootOnMap();
    // Nothing steps the game after this reading, so the seconds given to endingIn are what each
    // countdown still has left.
    const platform::DateTime now = platform::clock().localNow();
    const auto endingIn = [now](double seconds) {
        return Times{
            .id = "pack", .startTime = now, .endTime = now + platform::TimeSpan::fromSeconds(seconds)};
    };
    // 27 hours, 7 minutes and 30 seconds. With days this reads 1:03:07, and without them the hours
    // run on past 24 to 27:07. The spare 30 seconds are dropped, not rounded up.
    const Times dayAway = endingIn(((24 + 3) * 60 + 7) * 60 + 30);
    EXPECT_EQ(dayAway.RemainingTimeAsDaysAndHoursAndMinutes(), "1:03:07");
    EXPECT_EQ(dayAway.RemainingTimeAsHoursAndMinutes(), "27:07");
    EXPECT_EQ(endingIn(12 * 60 + 5).RemainingTimeAsMinutesAndSeconds(), "12:05");
    // A pack has already expired at exactly zero, and 90 seconds late it shows no negative
    // figures. The form with days also shrinks to "0:00".
    for (const double left : {0.0, -90.0}) {
        const Times ended = endingIn(left);
        EXPECT_TRUE(ended.Expired());
        EXPECT_EQ(ended.RemainingTimeAsDaysAndHoursAndMinutes(), "0:00");
        EXPECT_EQ(ended.RemainingTimeAsHoursAndMinutes(), "0:00");
        EXPECT_EQ(ended.RemainingTimeAsMinutesAndSeconds(), "0:00");
    }
}

TEST_F(TimedPacks, NoPackStartsBeforeTheTimeThatATutorialStepSets) {
    bootOnMap();
    packs().StartPack(first, false, false);
    EXPECT_FALSE(packs().PackIsRunning(first)) << "no time is set yet";

    packs().SetTimeWhenPacksCanShow(platform::clock().localNow().addHours(1));
    packs().StartPack(first, false, false);
    EXPECT_FALSE(packs().PackIsRunning(first));

    // The limit lies 60 minutes ahead, so 61 minutes carry the clock just past it.
    clock.advance(platform::TimeSpan::fromMinutes(61));
    packs().StartPack(first, false, false);
    EXPECT_TRUE(packs().PackIsRunning(first));
    const std::string record = GameStateController::playerStringForKey(first);
    // The record is a flat list of names and values, each name starting with the pack's id. The
    // end lies exactly 24 hours after the start.
    EXPECT_EQ(record, "timed_pack_733Active,True,timed_pack_733StartingTime,2027-01-04T11:01:02,"
                      "timed_pack_733ExpirationTime,2027-01-05T11:01:02");
}

// The save loads long before the map exists, which takes the follow-up once it does.
TEST_F(TimedPacks, APackThatEndedWhileTheGameWasClosedStopsAtLoadAndItsFollowUpStartsAtTheNextVisitToTheMap) {
    bootOnMap();
    allowPacksNow();
    packs().StartPack(first, false, false);
    ASSERT_TRUE(packs().PackIsRunning(first));

    game->engine().requestQuit();
    // One hour more than the pack's 24, so it runs out while no game is there to stop it.
    clock.advance(platform::TimeSpan::fromHours(25));
    boot();
    stepSeconds(2);
    ASSERT_FALSE(TutorialPanel::IsDisplayed());
    EXPECT_FALSE(packs().PackIsRunning(first));
    EXPECT_TRUE(packs().PackExpired(first));
    // The record of the running pack is gone, yet PackExpired still knows that it ended.
    EXPECT_FALSE(GameStateController::playerKeyExists(first));

    visitMap();
    EXPECT_TRUE(packs().PackIsRunning(second));
    // A null pointer must end the test here, because the next line dereferences it.
    ASSERT_NE(packs().GetTimeDataForPack(second), nullptr);
    // One day, 23 hours and 59 minutes: moments after the start the last minute is already broken,
    // and its seconds are not shown.
    EXPECT_EQ(packs().GetTimeDataForPack(second)->RemainingTimeAsDaysAndHoursAndMinutes(), "1:23:59");
}

TEST_F(TimedPacks, AClaimedPackStaysAwayUntilItIsResetAndAnExpiredOneReturnsOnlyWhenAsked) {
    bootOnMap();
    allowPacksNow();
    // The item is named after its pack with "_item" added, and is held back while that pack is not
    // running.
    EXPECT_TRUE(packs().PreventShowing("timed_pack_733_item"));
    packs().StartPack(first, false, false);
    EXPECT_FALSE(packs().PreventShowing("timed_pack_733_item"));

    // The second argument decides how the pack ends: true marks it claimed, and false, as further
    // down, expired.
    packs().StopPack(first, true);
    EXPECT_TRUE(packs().PackIsClaimed(first));
    // Even with true, which brings back an expired pack, a claimed one is refused until ResetPack
    // removes its mark.
    packs().StartPack(first, true, false);
    EXPECT_FALSE(packs().PackIsRunning(first));
    packs().ResetPack(first);
    EXPECT_FALSE(GameStateController::playerKeyExists("timed_pack_733claimed"));
    packs().StartPack(first, false, false);
    EXPECT_TRUE(packs().PackIsRunning(first));

    packs().StopPack(first, false);
    packs().StartPack(first, false, false);
    EXPECT_FALSE(packs().PackIsRunning(first));
    packs().StartPack(first, true, false);
    EXPECT_TRUE(packs().PackIsRunning(first));
    // Starting an expired pack again also clears its expired mark.
    EXPECT_FALSE(GameStateController::playerKeyExists("timed_pack_733expired"));
}

} // namespace
