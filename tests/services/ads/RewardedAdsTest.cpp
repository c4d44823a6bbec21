/*
 * Runs rewarded ads in a booted game and checks which status the caller's callback receives, and
 * when a new ad is ready. The tests steer the simulated platform (no fill, failure to show, no
 * network), step the game's time and look for the placeholder card that stands for the ad. An ad
 * must be loaded before it can be shown, so most tests first step until allReady() holds. Platform
 * switches that should affect the first load are set between launch() and finishBoot().
 */
#include "platform/Platform.h"
#include "screens/panels/PanelHelper.h"
#include "services/ads/MediatedAdsController.h"
#include "services/ads/PlaceholderAdPanel.h"
#include "support/BootedGameTest.h"

namespace {

using Ads = MediatedAdsController;
using Placement = Ads::AdPlacement;
using Status = Ads::AdCompletedStatus;

class RewardedAdsTest : public BootedGameTest {
protected:
    // The result is null while there is no card, so cardIsUp() tests it before asking whether the
    // card is open.
    static PanelMover* card() {
        return PanelHelper::instance()->panelWithResourcePath(PlaceholderAdPanel::resourcePath);
    }
    static bool cardIsUp() { return card() && card()->isOpen(); }
    // Needs an existing card, so callers first step until cardIsUp() holds.
    static void close() { card()->object().get<PlaceholderAdPanel>()->closeButtonWasPressed(); }

    /// Shows an ad, watches it for `seconds` and closes it; what its caller heard.
    std::vector<Status> watch(Placement placement, double seconds) {
        std::vector<Status> heard;
        Ads::ShowRewardedAd(placement, [&heard](Status status) { heard.push_back(status); });
        EXPECT_TRUE(stepUntil(cardIsUp, 2)) << "No card came up";
        stepSeconds(seconds);
        close();
        // The callback refers to the local vector, so the answer gets half a second to arrive
        // before the function returns.
        stepSeconds(0.5);
        return heard;
    }

    static bool allReady() {
        return Ads::IsAdReadyToShow(Placement::EndOfLevelDoubleRewards) &&
               Ads::IsAdReadyToShow(Placement::AddFreeTickets) &&
               Ads::IsAdReadyToShow(Placement::ProgressiveContinue);
    }
};

TEST_F(RewardedAdsTest, AnAdWatchedToTheEndCompletesOneClosedEarlyIsSkippedAndEitherIsReplaced) {
    boot();
    ASSERT_TRUE(stepUntil(allReady, 1));
    // One second of watching counts as skipped, while the six seconds below count as completed.
    // The one-element vectors also prove that the callback ran exactly once.
    EXPECT_EQ(watch(Placement::EndOfLevelDoubleRewards, 1), std::vector{Status::UserSkipped});
    EXPECT_TRUE(Ads::IsAdReadyToShow(Placement::EndOfLevelDoubleRewards)) << "A new ad is loaded at once";
    EXPECT_EQ(watch(Placement::ProgressiveContinue, 6), std::vector{Status::Completed});
    EXPECT_TRUE(Ads::IsAdReadyToShow(Placement::ProgressiveContinue));
}

TEST_F(RewardedAdsTest, OnlyTheLatestCallerHearsHowTheAdEndedAndOnlyOnce) {
    boot();
    ASSERT_TRUE(stepUntil(allReady, 1));
    std::vector<std::string> heard;
    Ads::ShowRewardedAd(Placement::AddFreeTickets, [&heard](Status) { heard.emplace_back("first"); });
    // This request takes the first caller's place although it cannot be shown itself. So the first
    // callback never runs, and the second runs only for the failure.
    Ads::ShowRewardedAd(Placement::AddFreeTickets, [&heard](Status status) {
        heard.emplace_back(status == Status::FailedToShow ? "second, not shown" : "second");
    });
    ASSERT_TRUE(stepUntil(cardIsUp, 2));
    stepSeconds(5.5);
    close();
    stepSeconds(0.5);
    // The second request found the ad already showing and heard so; the ad's end pays nobody a second time.
    EXPECT_EQ(heard, (std::vector<std::string>{"second, not shown"}));
    logs.takeErrors();
}

TEST_F(RewardedAdsTest, WithoutFillNothingIsReadyUntilTheRetryHalfAMinuteLaterFindsAnAd) {
    launch();
    // Set before the boot is finished, so that the very first load already finds no ad.
    platform::ads().setNoFill(true);
    finishBoot();
    stepSeconds(1);
    EXPECT_TRUE(Ads::instance()->IsInitialized());
    EXPECT_FALSE(Ads::IsAdReadyToShow(Placement::EndOfLevelDoubleRewards));
    platform::ads().setNoFill(false);
    // With the second stepped above this makes 26 seconds, still short of the retry; the 10
    // allowed below reach 36 and so take in the half minute.
    stepSeconds(25);
    EXPECT_FALSE(Ads::instance()->unit(Placement::AddFreeTickets).rewardedAd) << "It waits for its retry";
    EXPECT_TRUE(stepUntil(allReady, 10));
    logs.takeErrors();
}

TEST_F(RewardedAdsTest, AnAdThatFailsToShowEndsAsSuchWithoutACard) {
    boot();
    ASSERT_TRUE(stepUntil(allReady, 1));
    // Set only once the ads are loaded, so that the showing fails and not the loading.
    platform::ads().setShowFailure(true);
    std::vector<Status> heard;
    Ads::ShowRewardedAd(Placement::ProgressiveContinue, [&heard](Status status) { heard.push_back(status); });
    stepSeconds(0.5);
    EXPECT_EQ(heard, std::vector{Status::FailedToShow});
    EXPECT_FALSE(cardIsUp());
    logs.takeErrors();
}

TEST_F(RewardedAdsTest, ABootOfflineWaitsForTheNetworkAndStartsAtTheNextCheck) {
    launch();
    platform::reachability().setReachable(false);
    finishBoot();
    EXPECT_FALSE(Ads::instance()->IsInitialized());
    std::vector<Status> heard;
    Ads::ShowRewardedAd(Placement::AddFreeTickets, [&heard](Status status) { heard.push_back(status); });
    // No time is stepped before this check: the refusal must reach the caller within
    // ShowRewardedAd itself.
    EXPECT_EQ(heard, std::vector{Status::SetupError});

    platform::reachability().setReachable(true);
    // The network is back, yet the wait under way only leads to another one. The start must then
    // come within 11 more seconds, at most 21.5 after the network returned.
    stepSeconds(10.5);
    EXPECT_FALSE(Ads::instance()->IsInitialized()) << "That wait began offline, so it only waits again";
    EXPECT_TRUE(stepUntil(allReady, 11));
    logs.takeErrors();
}

} // namespace
