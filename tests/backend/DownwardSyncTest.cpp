// What the client brings down from the backend when the player finishes the first-time tutorial.
#include "backend/BackendClientFixture.h"

#include "platform/Platform.h"

namespace {

using platform::BackendCall;
using platform::BackendRequest;
using platform::Interference;
using platform::Json;

using DownwardSync = BackendClientTest;

// The account's items and balances come in one inventory: asking for it twice at once would only read
// the same answer twice.
TEST_F(DownwardSync, FinishingTheTutorialBringsTheItemsAndTheBalancesDownInOneFetch) {
    // Another device's purchase, which the wallet has not seen.
    bool answered = false;
    platform::backend().send({BackendCall::AddCurrency, Json::object({{"currency", "WS"}, {"amount", 7}})},
                             [&answered](const platform::BackendReply&) { answered = true; });
    while (!answered) {
        testPlatform.finishRequests();
    }
    const std::int64_t starsBefore = wallet->starCount();
    std::vector<BackendCall> sent;
    platform::backend().interfere = [&sent](const BackendRequest& request) {
        sent.push_back(request.call);
        return Interference{};
    };

    controller->SetTutorialRailroadComplete(true, {});
    settle();
    platform::backend().interfere = {};

    EXPECT_EQ(std::ranges::count(sent, BackendCall::GetInventory), 1);
    EXPECT_EQ(std::ranges::count(sent, BackendCall::UpdateUserData), 1);
    EXPECT_EQ(wallet->starCount(), starsBefore + 7);
    EXPECT_EQ(wallet->starCount(), serviceBalances()["WS"].integerOr(-1));
}

} // namespace
