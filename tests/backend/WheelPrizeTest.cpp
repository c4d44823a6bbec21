/*
 * Checks, over each transport, that a wheel prize credited in the wallet and reported to the
 * backend survives the balances of a later purchase's reply, and that a token balance is read from
 * a reply in each form it may take.
 */
#include "backend/BackendClientFixture.h"

#include "platform/Platform.h"

namespace {

using platform::Json;

class WheelPrize : public BackendClientOverEachTransport {
protected:
    // A missing balance reads as -1, so it can't pass for an empty one.
    std::int64_t serviceCrystals() { return serviceBalances()["CR"].integerOr(-1); }

    void settleFully() {
        for (int round = 0; round < 3; ++round) {
            settle(8);
            controller->ForceSyncMoneyDownwardNow();
        }
        // Gives the last forced pull its time to be answered before anything is compared.
        settle(8);
    }
};

// The reply of a purchase lowers every balance to the backend's: a prize that only the wallet knew of would
// go.
TEST_P(WheelPrize, APrizeOfTheWheelOutlastsTheReplyOfTheNextPurchase) {
    wallet->AddLocalValues(100, 0, 0, 0);
    settleFully();
    std::optional<bool> redeemed;
    wallet->AddLocalValues(25, 0, 0, 0);
    controller->CallTryRedeemGenericRewardFunction(ChangeSource::WheelSpin, "wheel_of_treasure",
                                                   "crystals:25", [&](bool success) { redeemed = success; });
    ASSERT_TRUE(wallet->useCrystals(10));
    controller->CallUnlockLevelFunction("desertlevel02", "CR", 10, {});
    settleFully();

    // 100 + 25 - 10 = 115 on both sides; a lost prize would leave 90, one paid twice 140.
    EXPECT_EQ(redeemed, true);
    EXPECT_EQ(wallet->crystalCount(), 115);
    EXPECT_EQ(serviceCrystals(), 115);
}

TEST_P(WheelPrize, ATokenBalanceInAReplyIsTakenWhateverItsWidth) {
    // The second amount exceeds 2,147,483,647, the most a 32-bit int holds, and the third comes as
    // text.
    const std::pair<Json, std::int64_t> replies[] = {
        {Json(std::int64_t{3}), 3},
        {Json(std::int64_t{3'000'000'000}), 3'000'000'000},
        {Json(std::string("7")), 7},
    };
    for (const auto& [tokens, expected] : replies) {
        SCOPED_TRACE(tokens.toText());
        wallet->AddLocalValues(0, 0, 0, static_cast<int>(-wallet->tokenCount()));
        controller->UpdateLocalCurrencyFromPlayFabData(Json::object({{"TK", tokens}}),
                                                       ChangeSource::WheelSpin, "wheel_of_treasure");
        EXPECT_EQ(wallet->tokenCount(), expected);
    }
}

BACKEND_CLIENT_TRANSPORTS(WheelPrize);

} // namespace
