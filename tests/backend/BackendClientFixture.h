#pragma once

#include "backend/PlayFabController.h"
#include "progression/wallet/WealthController.h"
#include "support/GameStateTest.h"
#include "support/TestBackend.h"

/// The wallet and the backend client, logged in to a service of their own, without a boot.
class BackendClientTest : public GameStateTest {
protected:
    /// `beforeBootstrap` runs before the client starts and logs in; `configuration` is the service's, as
    /// `TestBackend` takes it.
    explicit BackendClientTest(TestBackend::Transport transport = TestBackend::Transport::InProcess,
                               std::string_view configuration = {},
                               const std::function<void(TestPlatform&, TestBackend&)>& beforeBootstrap = {})
        : backend(transport, configuration) {
        if (beforeBootstrap) {
            beforeBootstrap(testPlatform, backend);
        }
        wallet = &make<WealthController>();
        wallet->loadState();
        PlayFabController::SetConnectionDelay(0);
        controller = &make<PlayFabController>();
        controller->Bootstrap({});
        settle();
        // Logins and inventories count only once the first-time tutorial is done.
        controller->SetTutorialRailroadComplete(true, {});
        settle();
    }

    void frame() {
        testPlatform.clock.advance(platform::TimeSpan::fromSeconds(engine::time::stepSeconds));
        platform::http().waitUntilIdle();
        testPlatform.poll();
        stepFrames(1);
    }

    void settle(double seconds = 3) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            frame();
        }
    }

    /// The service's own balances, asked outside the client's queue.
    platform::Json serviceBalances() {
        std::optional<platform::BackendReply> answer;
        platform::backend().send({platform::BackendCall::GetInventory},
                                 [&](const platform::BackendReply& reply) { answer = reply; });
        while (!answer) {
            testPlatform.finishRequests();
        }
        return answer->result["virtualCurrency"];
    }

    /// The service's own record of one item, or null when the player lacks it.
    std::optional<platform::Json> serviceItem(std::string_view itemId) {
        std::optional<platform::BackendReply> answer;
        platform::backend().send({platform::BackendCall::GetInventory},
                                 [&](const platform::BackendReply& reply) { answer = reply; });
        while (!answer) {
            testPlatform.finishRequests();
        }
        for (const platform::Json& item : answer->result["inventory"].elements()) {
            if (item["itemId"].stringOr() == itemId) {
                return item["customData"];
            }
        }
        return std::nullopt;
    }

    TestBackend backend;
    WealthController* wallet = nullptr;
    PlayFabController* controller = nullptr;
};

/// The same, once with the service in-process and once behind a loopback HTTP server, as `orvel-server`
/// serves it. Instantiate a suite with `BACKEND_CLIENT_TRANSPORTS`.
class BackendClientOverEachTransport : public BackendClientTest,
                                       public testing::WithParamInterface<TestBackend::Transport> {
protected:
    BackendClientOverEachTransport() : BackendClientTest(GetParam()) {}
};

#define BACKEND_CLIENT_TRANSPORTS(suite)                                                                     \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Transports, suite, testing::Values(TestBackend::Transport::InProcess, TestBackend::Transport::Http), \
        [](const testing::TestParamInfo<TestBackend::Transport>& info) {                                     \
            return info.param == TestBackend::Transport::InProcess ? "InProcess" : "Http";                   \
        })
