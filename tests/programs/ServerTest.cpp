/*
 * Kills the server while eight players add currency, starts it again on the same database, and
 * compares each balance with the number of requests that were answered. Each player has a thread
 * and a counter of its own. A thread ends when a call fails, which the kill brings about, and the
 * counters are compared only after the threads have joined.
 */
#include "platform/backend/Json.h"
#include "programs/RunningServer.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

using platform::Json;

namespace {

// Gives nothing both when no answer came and when the status is not 200; the load threads take
// that as their signal to stop.
std::optional<Json> call(httplib::Client& client, const std::string& name, const Json& body,
                         const std::string& ticket = {}) {
    httplib::Headers headers;
    if (!ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + ticket);
    }
    const auto response = client.Post("/call/" + name, headers, body.toText(), "application/json");
    if (!response || response->status != 200) {
        return std::nullopt;
    }
    return (*Json::parse(response->body))["result"];
}

} // namespace

TEST(OrvelServer, LosesNoAnsweredRequestWhenKilledUnderLoad) {
    constexpr int players = 8;
    const TemporaryFolder folder;
    const std::string database = (folder.path() / "backend.db").string();
    std::vector<std::string> tickets;
    // Sized at once because atomics cannot be moved, and kept outside the block so that the counts
    // outlive the first server.
    std::vector<std::atomic<int>> answered(players);
    {
        RunningServer server(database);
        for (int player = 0; player < players; ++player) {
            httplib::Client client("127.0.0.1", server.port);
            const auto login = call(
                client, "LoginWithDevice",
                Json::object({{"arguments", Json::object({{"deviceId", "device-" + std::to_string(player)},
                                                          {"createAccount", true}})}}));
            ASSERT_TRUE(login);
            tickets.push_back((*login)["ticket"].stringOr());
        }
        std::vector<std::jthread> load;
        for (int player = 0; player < players; ++player) {
            load.emplace_back([&, player] {
                httplib::Client client("127.0.0.1", server.port);
                for (int request = 0;; ++request) {
                    // Each request has its own id, such as "3-0" and then "3-1" for player 3.
                    const Json body =
                        Json::object({{"id", fmt::format("{}-{}", player, request)},
                                      {"arguments", Json::object({{"currency", "CR"}, {"amount", 1}})}});
                    if (!call(client, "AddCurrency", body, tickets[player])) {
                        return;
                    }
                    // Counted only after the answer has arrived, so the counter never runs ahead
                    // of what the server confirmed.
                    ++answered[player];
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        // The threads loop until a call fails, so without this the join at the end of the block
        // would not return.
        server.kill();
    }

    RunningServer restarted(database);
    httplib::Client client("127.0.0.1", restarted.port);
    int total = 0;
    for (int player = 0; player < players; ++player) {
        // The login outlives the restart too.
        const auto inventory = call(client, "GetInventory", Json::object(), tickets[player]);
        ASSERT_TRUE(inventory) << "player " << player;
        const std::int64_t balance = (*inventory)["virtualCurrency"]["CR"].integerOr(-1);
        // The request under way when the server died may or may not have been carried out.
        EXPECT_GE(balance, answered[player].load());
        // A player sends one request at a time, each worth 1, so 120 answers allow a balance of
        // 120 or 121.
        EXPECT_LE(balance, answered[player].load() + 1);
        total += answered[player];
    }
    EXPECT_GT(total, players) << "the load was too light to tell";
}
