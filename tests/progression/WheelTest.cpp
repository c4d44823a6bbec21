#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "progression/wheel/WheelController.h"
#include "progression/wheel/WheelReward.h"
#include "screens/panels/PanelHelper.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"

namespace {

// Eight segments of 45 degrees, with the snapping offset of the wheel's screen, 112.5: segment i's middle
// stands under the pointer at 45 i - 112.5 degrees.
TEST(WheelAngles, AWheelPaysTheSegmentUnderThePointerAndSettlesOnItsMiddle) {
    struct Case {
        float angle;
        int prize;
        std::optional<float> settlesAt;
    };
    const Case cases[] = {
        {247.5f, 0, 247.5f},
        {250, 0, 247.5f},
        {292.5f, 1, 292.5f},
        {310, 1, 292.5f},
        {22.5f, 3, 22.5f},
        {67.5f, 4, 67.5f},
        {80, 4, 67.5f},
        {112.5f, 5, 112.5f},
        {200, 7, 202.5f},
        // Segment 2's range wraps past zero and is never found: on its middle the wheel stays put, and short
        // of zero it goes on to the next middle ahead, segment 3's, which it then pays.
        {337.5f, 2, std::nullopt},
        {359, 2, 22.5f},
        {0, 2, 22.5f},
    };
    for (const Case& wheel : cases) {
        SCOPED_TRACE(wheel.angle);
        EXPECT_EQ(wheelAngles::prizeIndex(wheel.angle, 8), wheel.prize);
        EXPECT_EQ(wheelAngles::snapTarget(wheel.angle, 8, 112.5f), wheel.settlesAt);
    }
}

class Wheel : public BootedGameTest {
protected:
    /// The game on the map, past its first day's spin, with the wheel open.
    void openWheel(const std::function<void()>& beforehand = {}) {
        boot();
        stepSeconds(2);
        if (beforehand) {
            beforehand();
        }
        PanelHelper::show("UI/WheelOfTreasurePanel");
        stepSeconds(1);
        ASSERT_TRUE(WheelController::instance());
    }

    static WheelController& wheel() { return *WheelController::instance(); }
    static WealthController& wallet() { return *WealthController::instance(); }
    static std::string saved() {
        return GameStateController::playerStringForKey(WheelController::WHEEL_STATE_KEY);
    }
    /// Until the prize is paid.
    void finishSpin() {
        ASSERT_TRUE(stepUntil([] { return !wheel().isSpinning(); }, 6));
    }
};

TEST_F(Wheel, ASpinIsPaidOnceHoweverOftenTheButtonIsPressedWhileTheWheelTurns) {
    openWheel([] { wallet().AddLocalValues(0, 0, 0, 2); });
    wheel().SpinWheel();
    stepSeconds(0.5);
    wheel().SpinWheel();
    wheel().SpinWheel();
    EXPECT_EQ(wallet().tokenCount(), 1);
    EXPECT_EQ(wheel().spinsCounted(), 1);
    finishSpin();

    wheel().SpinWheel();
    EXPECT_EQ(wallet().tokenCount(), 0);
    EXPECT_EQ(wheel().spinsCounted(), 2);
    finishSpin();
    wheel().SpinWheel();
    EXPECT_FALSE(wheel().isSpinning()) << "no free spin, no special spin and no tokens";
    EXPECT_EQ(wheel().spinsCounted(), 2);
}

TEST_F(Wheel, ASpecialSpinTakenWhileTheDailyOneIsDueUsesBoth) {
    openWheel();
    wheel().ResetFreeSpin();
    ASSERT_TRUE(wheel().CanUseFreeSpin());
    ASSERT_TRUE(wheel().showsFreeWheel());
    // Segment 4 of the free wheel wins another spin, and opens no chest.
    wheel().DetermineRewardBasedOnFinalAngle(67.5f);
    ASSERT_TRUE(wheel().holdsSpecialFreeSpin());

    wheel().SpinWheel();
    EXPECT_FALSE(wheel().holdsSpecialFreeSpin());
    EXPECT_FALSE(wheel().CanUseFreeSpin());
    finishSpin();
    wheel().SpinWheel();
    EXPECT_FALSE(wheel().isSpinning());
    EXPECT_EQ(wheel().spinsCounted(), 1);
}

TEST_F(Wheel, TheSeventhSpinFillsTheBarWhichHoldsUntilItsRewardIsPaid) {
    openWheel();
    wheel().CountSpin(6);
    EXPECT_FALSE(wheel().completionRewardIsPending());
    wheel().CountSpin(1);
    wheel().CountSpin(1);
    EXPECT_EQ(wheel().spinsCounted(), 7);
    EXPECT_TRUE(wheel().completionRewardIsPending());
    EXPECT_THAT(saved(), testing::HasSubstr("CurrentSpinCount,7"));
    EXPECT_EQ(platform::preferences().getInt(WheelController::CompletionPendingKey), 1);

    wheel().GrantCompletionReward();
    EXPECT_EQ(wheel().spinsCounted(), 0);
    EXPECT_FALSE(wheel().completionRewardIsPending());
    EXPECT_THAT(saved(), testing::HasSubstr("CurrentSpinCount,0"));
    EXPECT_THAT(saved(), testing::HasSubstr("HasCompletionRewardPending,0"));
    EXPECT_EQ(platform::preferences().getInt(WheelController::CompletionPendingKey), 0);
}

TEST_F(Wheel, WhatAnEarlierVersionKeptInThePreferencesMovesIntoTheRecord) {
    openWheel([] {
        platform::preferences().setInt(WheelController::SpinCountKey, 4);
        platform::preferences().setInt(WheelController::SpecialFreeSpinKey, 1);
    });
    EXPECT_EQ(wheel().spinsCounted(), 4);
    EXPECT_TRUE(wheel().holdsSpecialFreeSpin());
    EXPECT_THAT(saved(), testing::HasSubstr("CurrentSpinCount,4"));
    EXPECT_THAT(saved(), testing::HasSubstr("WheelOfTreasureSpecialFreeSpin,1"));
}

} // namespace
