/*
 * Loads a wallet from a partly unreadable record, spends from it, and checks the posts, the saved
 * record and the log of spending.
 */
#include "progression/wallet/WealthController.h"

#include "core/notifications/NotificationServer.h"
#include "support/GameStateTest.h"

namespace {

using WalletTest = GameStateTest;

TEST_F(WalletTest, SpendsWhatItHasAndRemembersWhatTheBackendHasNotHeard) {
    // The second value is the star balance. The unreadable third value and the absent fourth are
    // both saved back as 0.
    GameStateController::setPlayerStringForKey("wcntrl", "5000000000,7,oops");
    auto& wallet = make<WealthController>();
    wallet.loadState();
    std::vector<std::int64_t> posted;
    NotificationServer::addObserver(wallet, "StarCountDidChange", [&](const engine::Value& balance) {
        posted.push_back(balance.as<std::int64_t>());
    });

    EXPECT_TRUE(wallet.useStars(3));
    // Only 4 of the 7 stars are left, so this is refused and posts nothing.
    EXPECT_FALSE(wallet.useStars(5));
    EXPECT_TRUE(wallet.useStars(4));
    reloadState();

    EXPECT_THAT(posted, testing::ElementsAre(4, 0));
    EXPECT_EQ(GameStateController::playerStringForKey("wcntrl"), "5000000000,0,0,0");
    // Only the accepted amounts add up: 3 + 4 = 7.
    EXPECT_EQ(GameStateController::playerStringForKey("PlayfabCurrencyLog"), "OfflineSpentStars,7");
}

} // namespace
