#include "backend/BackendClientFixture.h"
#include "progression/economy/EconomyController.h"

#include "platform/Platform.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"

#include <gmock/gmock.h>

namespace {

using platform::BackendRequest;
using platform::Interference;
using platform::Json;
using testing::Contains;
using testing::HasSubstr;

class Outbox : public BackendClientOverEachTransport {
protected:
    std::int64_t serviceCrystals() { return serviceBalances()["CR"].integerOr(-1); }

    /// Out of reach for a frame and back: what a reconnection does.
    void reconnect() {
        platform::reachability().setReachable(false);
        frame();
        platform::reachability().setReachable(true);
        settle(10);
    }
};

// A daily mission's reward pays each time it is asked for: only its request id keeps a repeat from paying.
TEST_P(Outbox, ARewardWhoseEveryAnswerIsLostIsSentAgainWhenTheBackendIsBackAndPaysOnce) {
    int carriedOut = 0;
    platform::backend().interfere = [&carriedOut](const BackendRequest& request) {
        if (request.functionName() != "TryRedeemGenericReward") {
            return Interference{};
        }
        ++carriedOut;
        return Interference::loseReply();
    };
    std::optional<bool> answered;
    controller->CallTryRedeemGenericRewardFunction(ChangeSource::DailyMissionReward, "mission_runs",
                                                   "crystals:30",
                                                   [&answered](bool paid) { answered = paid; });
    ASSERT_EQ(PlayFabController::outbox().entries().size(), 1U);
    settle(20);
    EXPECT_EQ(carriedOut, PlayFabController::defaultTries);
    EXPECT_EQ(answered, false);
    ASSERT_EQ(PlayFabController::outbox().entries().size(), 1U);
    EXPECT_TRUE(PlayFabController::HasPendingEarnings());
    logs.takeErrors();

    platform::backend().interfere = {};
    reconnect();

    EXPECT_TRUE(PlayFabController::outbox().empty());
    EXPECT_FALSE(PlayFabController::HasPendingEarnings());
    EXPECT_EQ(serviceCrystals(), 30);
    EXPECT_EQ(wallet->crystalCount(), 30);
    // A caller that repeats the reward with its id learns that it is paid, and nothing is sent.
    const std::string id = [] {
        std::string last;
        const std::optional<std::string> text = platform::files().read(PlayFabController::outbox().path());
        const std::optional<Json> stored = text ? Json::parse(*text) : std::nullopt;
        for (const Json& answered : stored ? (*stored)["answered"].elements() : Json::Array{}) {
            last = answered.stringOr();
        }
        return last;
    }();
    ASSERT_FALSE(id.empty());
    EXPECT_FALSE(controller->CallTryRedeemGenericRewardFunction(ChangeSource::DailyMissionReward,
                                                                "mission_runs", "crystals:30", {}, id));
    settle(3);
    EXPECT_EQ(serviceCrystals(), 30);
}

// The backend trades on an exchange; were its answer lost, the balances of the next sync would show the price
// gone there and not here, and the wallet would push it back up as a surplus of its own.
TEST_P(Outbox, AnExchangeWhoseEveryAnswerIsLostTradesOnceOnBothSides) {
    wallet->AddLocalValues(0, 30, 0, 0);
    controller->AddCurrencyInPlayFab(30, "WS", {}, {});
    settle();
    ASSERT_EQ(serviceBalances()["WS"].integerOr(-1), 30);
    int carriedOut = 0;
    platform::backend().interfere = [&carriedOut](const BackendRequest& request) {
        if (request.functionName() != "ExchangeCurrency") {
            return Interference{};
        }
        ++carriedOut;
        return Interference::loseReply();
    };
    std::optional<bool> answered;
    controller->CallExchangeCurrency("stars_small", [&answered](bool traded) { answered = traded; });
    ASSERT_EQ(PlayFabController::outbox().entries().size(), 1U);
    settle(20);
    EXPECT_EQ(answered, false);
    ASSERT_EQ(PlayFabController::outbox().entries().size(), 1U);
    EXPECT_TRUE(PlayFabController::HasExchangeOnItsWay());
    // Not refused: the player is told that the backend is out of reach, not that the price is short.
    EXPECT_EQ(EconomyController::exchangeFailureText(), "boot_error_no_internet");
    controller->ForceSyncMoneyDownwardNow();
    settle();
    EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), 25);
    EXPECT_EQ(serviceBalances()["CR"].integerOr(-1), 60);
    logs.takeErrors();

    platform::backend().interfere = {};
    reconnect();

    EXPECT_TRUE(PlayFabController::outbox().empty());
    EXPECT_EQ(carriedOut, PlayFabController::defaultTries);
    EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), 25);
    EXPECT_EQ(serviceBalances()["CR"].integerOr(-1), 60);
    EXPECT_EQ(wallet->starCount(), 25);
    EXPECT_EQ(wallet->crystalCount(), 60);

    ASSERT_TRUE(wallet->useStars(25));
    controller->CallProgressiveContinueFunction("WS", 25, {});
    settle();
    answered.reset();
    controller->CallExchangeCurrency("stars_small", [&answered](bool traded) { answered = traded; });
    settle();
    EXPECT_EQ(answered, false);
    EXPECT_EQ(EconomyController::exchangeFailureText(), "not_enough_currency_error_cr");
    logs.takeErrors();
}

// Only the backend's refusal says that the price is short. An exchange made out of reach is answered at once,
// where the queue would have dropped it on the next connection and told of a shortage; and a trade whose
// later fetch of the inventory is lost still stands.
TEST_P(Outbox, AnExchangeThatTheBackendDidNotRefuseNeverSaysThePriceIsShort) {
    wallet->AddLocalValues(0, 30, 0, 0);
    controller->AddCurrencyInPlayFab(30, "WS", {}, {});
    settle();
    for (const bool madeOutOfReach : {true, false}) {
        SCOPED_TRACE(madeOutOfReach ? "made out of reach" : "its fetch lost");
        const std::int64_t stars = serviceBalances()["WS"].integerOr(-1);
        const std::int64_t crystals = serviceCrystals();
        platform::reachability().setReachable(!madeOutOfReach);
        platform::backend().interfere = [](const BackendRequest& request) {
            return request.call == platform::BackendCall::GetInventory ? Interference::loseRequest()
                                                                       : Interference{};
        };
        std::optional<bool> answered;
        std::string told;
        controller->CallExchangeCurrency("stars_small", [&](bool traded) {
            answered = traded;
            told = std::string(EconomyController::exchangeFailureText());
        });
        settle(3);
        platform::backend().interfere = {};
        reconnect();

        ASSERT_TRUE(answered);
        EXPECT_EQ(*answered, !madeOutOfReach);
        if (madeOutOfReach) {
            EXPECT_EQ(told, "boot_error_no_internet");
        }
        const int traded = madeOutOfReach ? 0 : 1;
        EXPECT_EQ(serviceBalances()["WS"].integerOr(-1), stars - 5 * traded);
        EXPECT_EQ(serviceCrystals(), crystals + 60 * traded);
        EXPECT_EQ(wallet->starCount(), stars - 5 * traded);
        EXPECT_EQ(wallet->crystalCount(), crystals + 60 * traded);
        EXPECT_TRUE(PlayFabController::outbox().empty());
        logs.takeErrors();
    }
}

// The next start reads what this one left: its calls may have been carried out, so their prices are on their
// way, and a file that is not the outbox's is ignored.
TEST_P(Outbox, WhatARunLeavesInTheOutboxIsReadByTheNextAsOnItsWay) {
    const std::string path = platform::dataFolder().pathOf("outbox-of-an-earlier-run.json");
    {
        PlayFabOutbox earlier(path);
        EXPECT_EQ(earlier.add({.id = "a1",
                               .operation = "CallUnlockLevelFunction",
                               .function = "UnlockLevel",
                               .arguments = Json::object({{"levelId", "level_desertlevel02"},
                                                          {"currencyCode", "WS"},
                                                          {"currencyAmount", 12}}),
                               .queued = true}),
                  PlayFabOutbox::Added::added);
        EXPECT_EQ(earlier.add({.id = "a1", .function = "UnlockLevel"}), PlayFabOutbox::Added::waiting);
        EXPECT_EQ(earlier.charges("WS", false), 12);
        EXPECT_TRUE(earlier.touches("level_desertlevel02"));
    }
    PlayFabOutbox later(path);
    ASSERT_EQ(later.entries().size(), 1U);
    EXPECT_TRUE(later.entries().front().sent);
    EXPECT_FALSE(later.entries().front().queued);
    EXPECT_EQ(later.charges("WS", true), 12);
    later.answered("a1");
    EXPECT_TRUE(PlayFabOutbox(path).empty());
    EXPECT_EQ(PlayFabOutbox(path).add({.id = "a1", .function = "UnlockLevel"}),
              PlayFabOutbox::Added::answered);

    platform::files().writeAtomically(path, "{\"waiting\": [{\"id\": ");
    EXPECT_TRUE(PlayFabOutbox(path).empty());
    EXPECT_THAT(logs.takeWarnings(), Contains(HasSubstr("cannot be read")));
}

BACKEND_CLIENT_TRANSPORTS(Outbox);

} // namespace
