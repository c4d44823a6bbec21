/*
 * Measures how many run reports a second the backend answers to fifty client threads over loopback
 * HTTP. The server runs inside this process on a thread of its own, over a database in a temporary
 * folder. Each player logs in once, then posts one report after another with the ticket it was
 * given. The threads share four atomics: two flags that the main thread sets to open the counting
 * window and to end the play, the counter, and a flag for a failed login.
 */
#include "bench/Benchmarks.h"
#include "platform/backend/Json.h"
#include "platform/encoding/Base64.h"
#include "server/Service.h"
#include "server/http/HttpServer.h"
#include "tests/support/SourceFolder.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace {

using platform::Json;

constexpr int clientCount = 50;
constexpr auto measuredTime = std::chrono::seconds(3);

/// A won run of the first level, as the game reports it.
Json runReport(int score) {
    // The fields follow the order of the report below, with booleans as 0 or 1 and the empty list
    // of deaths as nothing between two commas. A value changed in one place has to change in the
    // other.
    const std::string checkText =
        fmt::format("desertlevel01,character_delvi,,{},40,10,1,0,0,1,100,160,0,0,0,0,0,0,0", score);
    const Json report = Json::object({
        {"LevelName", "desertlevel01"},
        {"CharactersUsed", Json::arrayOf({"character_delvi"})},
        {"CharacterDeaths", Json::array()},
        {"Score", score},
        {"Hops", 40},
        {"CrystalsCollected", 10},
        {"StarsCollected", 1},
        {"Deaths", 0},
        {"IsDailyLevel", false},
        {"DidWin", true},
        {"LevelStartTimestamp", 100},
        {"LevelEndTimestamp", 160},
        {"DeathsBySpike", 0},
        {"TilesCrumbled", 0},
        {"FirstDailyLevelToday", false},
        {"DeathsByWater", 0},
        {"WaterSlicesCrossed", 0},
        {"EnemiesDestroyed", 0},
        {"AbilitiesActivated", 0},
        {"Checksum", platform::toBase64(checkText)},
    });
    // The report travels as text inside the outer JSON, so it is serialised twice.
    return Json::object(
        {{"name", "LevelCompleted"}, {"arguments", Json::object({{"data", report.toText()}})}});
}

// Status 200 is not enough, as a function that fails says so with `ErrorOccurred` inside the body.
bool succeeded(const httplib::Result& response) {
    return response && response->status == 200 &&
           !(*Json::parse(response->body))["result"]["functionResult"].find("ErrorOccurred");
}

/// One player who logs in and reports runs as fast as the server answers.
void play(int port, int player, const std::atomic<bool>& measuring, const std::atomic<bool>& ending,
          std::atomic<long>& reports, std::atomic<bool>& failed) {
    httplib::Client client("127.0.0.1", port);
    const Json login = Json::object(
        {{"arguments",
          Json::object({{"deviceId", fmt::format("bench-{}", player)}, {"createAccount", true}})}});
    const auto loggedIn = client.Post("/call/LoginWithDevice", login.toText(), "application/json");
    // An exception leaving this thread would terminate the process, so the flag carries the
    // failure to `backendReports`, which throws after the join.
    if (!loggedIn || loggedIn->status != 200) {
        failed = true;
        return;
    }
    const httplib::Headers ticket{
        {"Authorization", "Bearer " + (*Json::parse(loggedIn->body))["result"]["ticket"].stringOr()}};
    // The flag is read between requests, so one under way is still finished. Player 3's fifth
    // report has id "3-4" and score 4.
    for (int run = 0; !ending; ++run) {
        const Json body =
            Json::object({{"id", fmt::format("{}-{}", player, run)}, {"arguments", runReport(run)}});
        // A report counts by when its answer arrives: one sent before the window opens but
        // answered within it is included.
        if (succeeded(client.Post("/call/ExecuteFunction", ticket, body.toText(), "application/json")) &&
            measuring) {
            ++reports;
        }
    }
}

} // namespace

Figures backendReports() {
    const TemporaryFolder folder;
    server::Service service(
        {.databaseFile = (folder.path() / "backend.db").string(), .contentFolders = {sourcePath("content")}});
    server::HttpServer http(service, "127.0.0.1", 0);
    std::jthread listening([&http] { http.listen(); });

    std::atomic<bool> measuring = false;
    std::atomic<bool> ending = false;
    std::atomic<long> reports = 0;
    std::atomic<bool> failed = false;
    std::vector<std::jthread> players;
    for (int player = 0; player < clientCount; ++player) {
        players.emplace_back([&, player] { play(http.port(), player, measuring, ending, reports, failed); });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    measuring = true;
    std::this_thread::sleep_for(measuredTime);
    measuring = false;
    ending = true;
    // Destroying the threads joins them while the server still answers. Only then is the server
    // stopped, which lets `listening` be joined on return.
    players.clear();
    http.stop();
    if (failed) {
        throw std::runtime_error("a player could not log in to the backend");
    }

    // 4500 reports in the 3 seconds make 1500 a second, which passes the floor of 1000.
    const double seconds = std::chrono::duration<double>(measuredTime).count();
    return {{.name = "Run reports a second, 50 loopback players",
             .value = static_cast<double>(reports) / seconds,
             .limit = 1000,
             .unit = "/s",
             .isFloor = true}};
}
