// A player's progress outlives the loss of the backend's database.
#include "backend/PlayFabController.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "support/BootedGameTest.h"

#include <fstream>

namespace {

class DamagedService : public BootedGameTest {
protected:
    /// The crystals that the service holds for the player, asked outside the client's queue.
    std::int64_t serviceCrystals() {
        std::optional<platform::BackendReply> answer;
        platform::backend().send({platform::BackendCall::GetInventory},
                                 [&](const platform::BackendReply& reply) { answer = reply; });
        EXPECT_TRUE(stepUntil([&] { return answer.has_value(); }, 5));
        return answer ? answer->result["virtualCurrency"]["CR"].integerOr(-1) : -1;
    }
};

TEST_F(DamagedService, SetsTheDatabaseAsideAndSettlesTheWalletIntoANewOne) {
    boot();
    PlayFabController::instance()->SetTutorialRailroadComplete(true, {});
    stepSeconds(3);
    WealthController::instance()->awardCrystals(40);
    // A balance reply is what makes the wallet push what it holds beyond the service's.
    PlayFabController::instance()->ForceSyncMoneyDownwardNow();
    stepSeconds(5);
    ASSERT_EQ(serviceCrystals(), 40);

    game.reset();
    std::filesystem::remove(data.path() / "backend.db-wal");
    std::filesystem::remove(data.path() / "backend.db-shm");
    std::ofstream(data.path() / "backend.db", std::ios::trunc) << std::string(8192, 'x');
    boot();
    stepSeconds(8);

    EXPECT_TRUE(std::filesystem::exists(data.path() / "backend.db.damaged"));
    EXPECT_EQ(WealthController::instance()->crystalCount(), 40);
    EXPECT_EQ(serviceCrystals(), 40);
    logs.takeErrors();
}

} // namespace
