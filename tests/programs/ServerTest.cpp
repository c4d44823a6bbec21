#include "platform/backend/Json.h"
#include "platform/device/OperatingSystem.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

using platform::Json;

extern char** environ;

namespace {

/// orvel-server on a free loopback port, until it is killed.
class RunningServer {
public:
    explicit RunningServer(const std::string& database) {
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string program = platform::OperatingSystem().programFolder() + "/../bin/orvel-server";
        std::vector<std::string> words{program, "--db", database, "--port", "0"};
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        // The first line names the address.
        std::string line;
        char letter = 0;
        while (read(output[0], &letter, 1) == 1 && letter != '\n') {
            line += letter;
        }
        close(output[0]);
        port = std::stoi(line.substr(line.rfind(':') + 1));
    }

    ~RunningServer() { kill(); }

    void kill() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

    int port = 0;

private:
    pid_t pid = -1;
};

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
                    const Json body =
                        Json::object({{"id", fmt::format("{}-{}", player, request)},
                                      {"arguments", Json::object({{"currency", "CR"}, {"amount", 1}})}});
                    if (!call(client, "AddCurrency", body, tickets[player])) {
                        return;
                    }
                    ++answered[player];
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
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
        EXPECT_LE(balance, answered[player].load() + 1);
        total += answered[player];
    }
    EXPECT_GT(total, players) << "the load was too light to tell";
}
