#include "backend/BackendClientFixture.h"

#include "platform/Platform.h"

#include <random>

namespace {

using platform::Interference;
using platform::Json;

class WalletSettlement : public BackendClientOverEachTransport {
protected:
    std::int64_t serviceCrystals() { return serviceBalances()["CR"].integerOr(-1); }

    /// Outside the client's queue, as another device would.
    void changeServiceStars(std::int64_t change) {
        if (change == 0) {
            return;
        }
        bool answered = false;
        platform::backend().send(
            {change > 0 ? platform::BackendCall::AddCurrency : platform::BackendCall::SubtractCurrency,
             Json::object({{"currency", "WS"}, {"amount", std::abs(change)}})},
            [&answered](const platform::BackendReply&) { answered = true; });
        while (!answered) {
            testPlatform.finishRequests();
        }
    }

    /// Until nothing is queued, on its way or being settled, and the wallet has seen the latest balances.
    void settleFully() {
        platform::reachability().setReachable(true);
        platform::backend().interfere = {};
        for (int round = 0; round < 4; ++round) {
            settle(8);
            controller->ForceSyncMoneyDownwardNow();
        }
        settle(8);
    }

    /// The wallet's part of the save, as a start after a kill would find it.
    static std::map<std::string, std::string> savedWallet() {
        std::map<std::string, std::string> saved;
        for (const std::string_view key :
             {"wcntrl", "wcntrl_backend", "wcntrl_ahead", "PlayfabCurrencyLog"}) {
            saved.emplace(key, GameStateController::playerStringForKey(key));
        }
        return saved;
    }

    void restoreWallet(const std::map<std::string, std::string>& saved) {
        for (const auto& [key, value] : saved) {
            GameStateController::setPlayerStringForKey(key, value);
        }
        wallet->loadState();
    }

    // Members, since a completion from an earlier round may still arrive while the next one settles.
    std::int64_t ledger = 0;
    /// What calls that answered false may or may not have changed.
    std::int64_t uncertain = 0;

    /// As the results pay a reward: counted at once, and reported.
    void earnOnline(int amount, int id) {
        wallet->AddLocalValues(amount, 0, 0, 0);
        ledger += amount;
        controller->CallTryRedeemGenericRewardFunction(ChangeSource::DailyMissionReward,
                                                       fmt::format("mission_{}", id),
                                                       fmt::format("crystals:{}", amount), {});
    }

    void spend(int amount) {
        if (!wallet->useCrystals(amount)) {
            return;
        }
        ledger -= amount;
        controller->CallProgressiveContinueFunction("CR", amount, [this, amount](bool charged) {
            if (!charged) {
                // Given back when dropped; otherwise the backend may or may not have heard of it.
                uncertain += amount;
            }
        });
    }
};

TEST_P(WalletSettlement, TheWalletAndTheServiceAgreeAfterAnyMixOfEarningSpendingAndTrouble) {
    // Over loopback HTTP each seed takes seconds.
    const unsigned seeds = GetParam() == TestBackend::Transport::InProcess ? 16 : 6;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 draw(seed);
        const auto roll = [&draw](int below) { return static_cast<int>(draw() % below); };
        settleFully();
        ledger = wallet->crystalCount();
        uncertain = 0;
        int rewardId = static_cast<int>(seed) * 1000;

        for (int step = 0; step < 40; ++step) {
            switch (roll(8)) {
            case 0:
            case 1:
                if (PlayFabController::PlayfabIsVeryReady()) {
                    earnOnline(1 + roll(20), ++rewardId);
                } else {
                    const int amount = 1 + roll(20);
                    wallet->SetLocalValues(fmt::format("crystals:{}", amount));
                    ledger += amount;
                }
                break;
            case 2:
            case 3:
                spend(1 + roll(10));
                break;
            case 4:
                platform::reachability().setReachable(!platform::reachability().isReachable());
                break;
            case 5:
                platform::backend().interfere = [&draw](const platform::BackendRequest&) {
                    switch (draw() % 6) {
                    case 0:
                        return Interference::loseRequest();
                    case 1:
                        return Interference::loseReply();
                    default:
                        return Interference{};
                    }
                };
                break;
            case 6:
                platform::backend().interfere = {};
                break;
            case 7:
                backend.restart();
                break;
            }
            settle(0.2 + roll(30) / 10.0);
        }
        settleFully();

        EXPECT_EQ(wallet->crystalCount(), serviceCrystals());
        EXPECT_LE(std::abs(wallet->crystalCount() - ledger), uncertain)
            << "ledger " << ledger << ", wallet " << wallet->crystalCount();
        logs.takeErrors();
    }
}

TEST_P(WalletSettlement, ASurplusIsPushedOnceWhileItsAdditionIsOnItsWay) {
    wallet->AddLocalValues(30, 0, 0, 0);
    for (int reply = 0; reply < 3; ++reply) {
        wallet->setCrystalsFromPlayFab(0, ChangeSource::Unknown, "test");
    }
    settleFully();

    EXPECT_EQ(serviceCrystals(), 30);
    EXPECT_EQ(wallet->crystalCount(), 30);
}

TEST_P(WalletSettlement, NoSurplusIsPushedWhileARewardThatPaysItIsOnItsWay) {
    platform::reachability().setReachable(false);
    wallet->SetLocalValues("crystals:5");
    frame();
    platform::reachability().setReachable(true);
    settle();
    earnOnline(10, 1);
    wallet->setCrystalsFromPlayFab(0, ChangeSource::Unknown, "a reply ahead of the reward");
    settleFully();

    EXPECT_EQ(serviceCrystals(), 15);
    EXPECT_EQ(wallet->crystalCount(), 15);
}

// The second purchase's reply must not take the first's price, which the service did charge, for a surplus.
TEST_P(WalletSettlement, APurchaseWhoseReplyIsLostIsNoSurplus) {
    wallet->AddLocalValues(20, 0, 0, 0);
    settleFully();
    bool lostOne = false;
    platform::backend().interfere = [&lostOne](const platform::BackendRequest& request) {
        if (request.functionName() == "PayForProgressiveContinue" && !lostOne) {
            lostOne = true;
            return Interference::loseReply();
        }
        return Interference{};
    };
    for (const int price : {5, 3}) {
        ASSERT_TRUE(wallet->useCrystals(price));
        controller->CallProgressiveContinueFunction("CR", price, {});
    }
    settle(8);
    settleFully();

    EXPECT_TRUE(lostOne);
    EXPECT_EQ(wallet->crystalCount(), 12);
    EXPECT_EQ(serviceCrystals(), 12);
}

TEST_P(WalletSettlement, AnEarningThatTheQueueDropsIsPushedUpWithoutWaitingForAnotherReply) {
    platform::reachability().setReachable(false);
    wallet->SetLocalValues("crystals:5");
    controller->CallTryRedeemGenericRewardFunction(ChangeSource::DailyMissionReward, "mission_1",
                                                   "crystals:5", {});
    platform::reachability().setReachable(true);
    settle(8);

    EXPECT_EQ(serviceCrystals(), 5);
    EXPECT_EQ(wallet->crystalCount(), 5);
}

TEST_P(WalletSettlement, AgreementClearsWhatWasSpentOffline) {
    wallet->AddLocalValues(20, 0, 0, 0);
    settleFully();
    platform::reachability().setReachable(false);
    EXPECT_TRUE(wallet->useCrystals(7));
    EXPECT_EQ(GameStateController::playerStringForKey("PlayfabCurrencyLog"), "OfflineSpentCrystals,7");

    wallet->setCrystalsFromPlayFab(13, ChangeSource::Unknown, "the subtraction's lost reply");

    EXPECT_EQ(GameStateController::playerStringForKey("PlayfabCurrencyLog"), "OfflineSpentCrystals,0");
}

// What was bought is the player's all the same. Bought out of reach, the queue drops the call and the offline
// log charges its price; bought in reach, the outbox keeps the call through the lost connection and sends it.
TEST_P(WalletSettlement, APurchaseCutOffByALostConnectionIsChargedOnce) {
    for (const bool spentOnline : {false, true}) {
        SCOPED_TRACE(spentOnline ? "spent online" : "spent offline");
        const std::int64_t before = wallet->crystalCount() + 20;
        wallet->AddLocalValues(20, 0, 0, 0);
        settleFully();
        platform::reachability().setReachable(spentOnline);
        std::optional<bool> answered;
        ASSERT_TRUE(wallet->useCrystals(8));
        controller->CallProgressiveContinueFunction("CR", 8, [&](bool charged) { answered = charged; });
        if (spentOnline) {
            // Lost before the next drain.
            platform::reachability().setReachable(false);
            controller->CallSetCharacterXPFunction("brisa", 1, {});
        }
        frame();
        platform::reachability().setReachable(true);
        settleFully();

        EXPECT_EQ(answered, spentOnline);
        EXPECT_EQ(wallet->crystalCount(), before - 8);
        EXPECT_EQ(serviceCrystals(), before - 8);
        logs.takeErrors();
    }
}

TEST_P(WalletSettlement, ACharacterBoughtOfflineIsTheBackendsOnceItIsReached) {
    wallet->AddLocalValues(0, 50, 0, 0);
    settleFully();
    platform::reachability().setReachable(false);
    ASSERT_TRUE(wallet->useStars(30));
    controller->CallUnlockCharacterFunction("brisa", "WS", 30, {});
    // Whatever comes next for the character finds it there.
    controller->CallSetCharacterXPFunction("brisa", 12, {});
    platform::reachability().setReachable(true);
    settleFully();

    const std::optional<Json> brisa = serviceItem("character_brisa");
    ASSERT_TRUE(brisa);
    EXPECT_EQ((*brisa)["XP"].stringOr(), "12");
    EXPECT_EQ(wallet->starCount(), 20);
    EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), 20);
}

TEST_P(WalletSettlement, APurchaseAfterAReconnectionKeepsWhatWasEarnedOffline) {
    wallet->AddLocalValues(100, 0, 0, 0);
    settleFully();
    platform::reachability().setReachable(false);
    wallet->SetLocalValues("crystals:50");
    frame();
    platform::reachability().setReachable(true);
    std::optional<bool> charged;
    // Made in the very frame of the connection. The unlock's reply lowers every balance to the backend's.
    frame();
    ASSERT_TRUE(wallet->useCrystals(10));
    controller->CallUnlockLevelFunction("desertlevel02", "CR", 10, [&](bool success) { charged = success; });
    settleFully();

    EXPECT_EQ(charged, true);
    EXPECT_EQ(wallet->crystalCount(), 140);
    EXPECT_EQ(serviceCrystals(), 140);
}

// A game that quits where the disk refused its last saves starts from an older one, while the backend went
// on: what the backend did since is taken, and what the save holds of its own is pushed up, each once.
TEST_P(WalletSettlement, AnOlderSaveTellsItsOwnEarningsFromWhatTheBackendDidSince) {
    const struct {
        std::string_view name;
        std::int64_t backendStars;
        std::int64_t savedStars;
        /// Of the backend's stars when the save last settled; empty for a save from before they were kept.
        std::optional<std::int64_t> settledStars;
        std::int64_t spentOffline;
        std::int64_t expected;
        bool ofAnotherPlayer = false;
    } cases[] = {
        {"a trade that the save lacks", 23, 48, 48, 0, 23},
        {"earnings made out of reach", 48, 60, 48, 0, 60},
        {"earnings, and a trade that the save lacks", 23, 55, 48, 0, 30},
        {"a spend out of reach, and a trade that the save lacks", 28, 43, 48, 5, 23},
        {"earnings, and a reward paid that the save lacks", 58, 55, 48, 0, 65},
        {"a save from before the backend's balance was kept", 23, 48, std::nullopt, 0, 48},
        {"a save that settled with another player", 23, 48, 48, 0, 48, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        settleFully();
        const std::int64_t held = serviceBalances()["WS"].integerOr(0);
        changeServiceStars(each.backendStars - held);
        ASSERT_EQ(serviceBalances()["WS"].integerOr(-1), each.backendStars);

        GameStateController::setPlayerStringForKey("wcntrl", fmt::format("0,{},0,0", each.savedStars));
        GameStateController::setPlayerStringForKey("PlayfabCurrencyLog",
                                                   fmt::format("OfflineSpentStars,{}", each.spentOffline));
        if (each.settledStars) {
            const std::string player = each.ofAnotherPlayer ? "someone-else" : platform::backend().playerId();
            GameStateController::setPlayerStringForKey(
                "wcntrl_backend", fmt::format("{},-1,{},-1,-1", player, *each.settledStars));
        } else {
            GameStateController::removePlayerKey("wcntrl_backend");
        }
        wallet->loadState();
        settleFully();

        EXPECT_EQ(wallet->starCount(), each.expected);
        EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), each.expected);
        // Settled now, a restart on this save changes nothing.
        wallet->loadState();
        settleFully();
        EXPECT_EQ(wallet->starCount(), each.expected);
        EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), each.expected);
    }
}

// The save that held an achievement's claim was refused by a full disk, while its call was answered: the next
// start shows it unclaimed, and it is claimed again, under a new request id that the backend refuses as paid
// already. The first payment comes down as the backend's own, and what the second claim credited at once is
// taken back, in whichever order the balances and the refusal come; nothing is pushed up for it.
TEST_P(WalletSettlement, ARewardClaimedAgainAfterARefusedSaveIsPaidOnce) {
    const struct {
        std::string_view name;
        bool claimedOffline;
        /// Earned out of reach after the second claim, as a run's pickups.
        int earnedSince;
        /// The balances are read and settled while the second claim's request is lost.
        bool balancesFirst;
        ChangeSource source;
        /// The save after the refusal is lost too, so the next start sees the credit again.
        bool takeBackLost = false;
    } cases[] = {
        {"claimed again offline", true, 0, false, ChangeSource::AchievementReward},
        {"claimed again offline, with earnings since", true, 7, false, ChangeSource::AchievementReward},
        {"claimed again online", false, 0, false, ChangeSource::AchievementReward},
        {"settled before the refusal", true, 0, true, ChangeSource::AchievementReward},
        {"settled before the refusal, with earnings since", true, 7, true, ChangeSource::AchievementReward},
        {"a first completion credited at once", true, 7, false, ChangeSource::LevelFirstCompleteReward},
        {"the take-back lost with the save", true, 0, false, ChangeSource::AchievementReward, true},
    };
    int round = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string rewardId = fmt::format("ach_crystals_{}", ++round);
        settleFully();
        const std::int64_t crystals = serviceCrystals();
        const std::int64_t tokens = serviceBalances()["TK"].integerOr(-1);
        ASSERT_EQ(wallet->crystalCount(), crystals);
        const std::string olderSave = GameStateController::playerStringForKey("wcntrl");
        const std::string olderSettlement = GameStateController::playerStringForKey("wcntrl_backend");

        // A first completion's reply carries no balances, so its award is counted at once, online too.
        const std::string firstId = PlayFabController::NewRequestId();
        if (each.source == ChangeSource::LevelFirstCompleteReward) {
            wallet->creditAhead(firstId, "crystals:50,tokens:1");
        }
        controller->CallTryRedeemGenericRewardFunction(each.source, rewardId, "crystals:50,tokens:1", {},
                                                       firstId);
        settleFully();
        ASSERT_EQ(serviceCrystals(), crystals + 50);
        ASSERT_EQ(wallet->crystalCount(), crystals + 50);

        // The start after the kill.
        GameStateController::setPlayerStringForKey("wcntrl", olderSave);
        GameStateController::setPlayerStringForKey("wcntrl_backend", olderSettlement);
        GameStateController::removePlayerKey("wcntrl_ahead");
        wallet->loadState();
        platform::reachability().setReachable(!each.claimedOffline);
        const std::string requestId = PlayFabController::NewRequestId();
        if (each.claimedOffline) {
            wallet->creditAhead(requestId, "crystals:50,tokens:1");
        }
        controller->CallTryRedeemGenericRewardFunction(each.source, rewardId, "crystals:50,tokens:1", {},
                                                       requestId);
        if (each.earnedSince > 0) {
            wallet->SetLocalValues(fmt::format("crystals:{}", each.earnedSince));
        }
        if (each.balancesFirst) {
            // As a reconnection's balances, read just before the claim is sent.
            wallet->setCrystalsFromPlayFab(serviceCrystals(), ChangeSource::Unknown, "Reconnect");
            wallet->setTokensFromPlayFab(serviceBalances()["TK"].integerOr(-1), ChangeSource::Unknown,
                                         "Reconnect");
        }
        const std::map<std::string, std::string> beforeTheRefusal = savedWallet();
        settleFully();
        if (each.takeBackLost) {
            restoreWallet(beforeTheRefusal);
            settleFully();
        }

        EXPECT_EQ(wallet->crystalCount(), crystals + 50 + each.earnedSince);
        EXPECT_EQ(serviceCrystals(), crystals + 50 + each.earnedSince);
        EXPECT_EQ(wallet->tokenCount(), tokens + 1);
        EXPECT_EQ(serviceBalances()["TK"].integerOr(-1), tokens + 1);
        EXPECT_TRUE(PlayFabController::outbox().empty());
        EXPECT_EQ(GameStateController::playerStringForKey("wcntrl_ahead"), "");
        // An expected answer after a lost save, not a fault.
        EXPECT_THAT(logs.takeErrors(), testing::IsEmpty());
    }
}

// Left open before: the save from before a reward's answer, while the outbox kept the answer. The backend's
// gain of the reward is what the wallet credited, and only the trade made since is the backend's own.
TEST_P(WalletSettlement, ARewardCreditedAheadWhoseAnswerTheSaveLostIsPaidOnce) {
    settleFully();
    const std::int64_t stars = serviceBalances()["WS"].integerOr(-1);
    platform::reachability().setReachable(false);
    const std::string requestId = PlayFabController::NewRequestId();
    wallet->creditAhead(requestId, "stars:20");
    controller->CallTryRedeemGenericRewardFunction(ChangeSource::DailyMissionReward, "mission_7", "stars:20",
                                                   {}, requestId);
    const std::map<std::string, std::string> beforeTheAnswer = savedWallet();
    settleFully();
    ASSERT_EQ(serviceBalances()["WS"].integerOr(-1), stars + 20);
    changeServiceStars(-5);

    restoreWallet(beforeTheAnswer);
    settleFully();

    EXPECT_EQ(wallet->starCount(), stars + 15);
    EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), stars + 15);
}

BACKEND_CLIENT_TRANSPORTS(WalletSettlement);

} // namespace
