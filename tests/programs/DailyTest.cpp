#include "programs/RunProgram.h"
#include "programs/RunningServer.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <sstream>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// From a fresh start: the first desert level for its tickets, then the daily level, whose rows are printed
/// once the team is under way; the run lasts `seconds` of play before the storm is left to take the team.
/// Then the results and the board, and the wallet.
std::string dailyRun(int seconds) {
    return "include \"" + sourcePath("tests/play/lib/to-map.play") + R"("
level desertlevel01
autoplay
until object Actions/Continue 8
tap Actions/Continue
until panel UI/WorldSelectPanel 5
wait 1
tap Tabs/Daily
until panel UI/EventsPanel 5
wait 1.2
tap Next
wait 1.2
tap Next
wait 1.2
tap Next
wait 1.2
tap Next
wait 2
tap Play
until run outcome playing 10
autoplay 4
print run
autoplay )" +
           std::to_string(seconds - 4) +
           R"(
until panel UI/DailyGameWinPanel 90
wait 2
print texts
tap Leaderboard
until panel UI/DailyLeaderboardPanel 5
wait 1
print texts
print state wcntrl
)";
}

/// A later visit to the board of the cycle.
constexpr std::string_view boardVisit = R"(
until panel UI/WorldSelectPanel 10
wait 1
tap Tabs/Daily
until panel UI/EventsPanel 5
wait 1
tap Page/Actions/Leaderboard
until panel UI/DailyLeaderboardPanel 5
wait 1
print texts
print state wcntrl
)";

/// The first start after the cycle's end still counts the missions' day of the session before, and opens on
/// the map as it learns the new day; the start after it opens on the reward. `end` leaves the game there, by
/// `restart` or `crash`. The next start and the next visit leave the reward behind.
std::string rewardVisit(std::string_view end) {
    return fmt::format(R"(
until panel UI/WorldSelectPanel 10
wait 2
restart
until panel UI/EventsPanel 10
wait 1
expect object Page/Actions/Claim
print texts
print state wcntrl
{}
until panel UI/WorldSelectPanel 10
wait 1
print state wcntrl
tap Tabs/Daily
until panel UI/EventsPanel 5
wait 1
expect not object Page/Actions/Claim
print state wcntrl
)",
                       end);
}

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// The level and the rows that the team met, from `print run`.
std::vector<std::string> course(const std::string& output) {
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(output)) {
        if (line.starts_with("level ") || line.starts_with("lane ")) {
            rows.push_back(line);
        }
    }
    return rows;
}

/// The printed label that follows `label`.
std::string after(const std::string& output, const std::string& label) {
    const std::vector<std::string> lines = linesOf(output);
    for (std::size_t at = 0; at + 1 < lines.size(); ++at) {
        if (lines[at] == "\"" + label + "\"") {
            return lines[at + 1];
        }
    }
    return "none";
}

using Wallet = std::array<long, 4>;

/// Every `print state wcntrl` of the output, in order.
std::vector<Wallet> wallets(const std::string& output) {
    std::vector<Wallet> found;
    for (const std::string& line : linesOf(output)) {
        Wallet wallet{};
        if (std::sscanf(line.c_str(), "wcntrl \"%ld,%ld,%ld,%ld\"", &wallet[0], &wallet[1], &wallet[2],
                        &wallet[3]) == 4) {
            found.push_back(wallet);
        }
    }
    return found;
}

Wallet plus(Wallet wallet, const Wallet& more) {
    for (std::size_t at = 0; at < wallet.size(); ++at) {
        wallet[at] += more[at];
    }
    return wallet;
}

class DailyOnAServer : public testing::Test {
protected:
    /// Plays `script` as `player`, in a data folder of its own, from the time `clock`, against the shared
    /// server. The players take turns, since each moves the clock that the server reads.
    std::string play(const std::string& player, const std::string& clock, std::string_view script) {
        const std::string file = player + "-" + std::to_string(++scripts) + ".play";
        folder.write(file, script);
        const platform::ProgramResult result = runProgram(
            "orvel-play",
            {"--data-dir", (folder.path() / player).string(), "--seed", player == "one" ? "1" : "2",
             "--clock", clock, "--clock-file", clockFile, "--backend", server.url(), file},
            folder.path());
        EXPECT_EQ(result.exitCode, 0) << player << " at " << clock << ":\n" << result.errors;
        return result.output;
    }

    TemporaryFolder folder;
    std::string clockFile = (folder.path() / "clock").string();
    RunningServer server{(folder.path() / "backend.db").string(), {"--clock-file", clockFile}};
    int scripts = 0;
};

// A cycle of three days begins on 2027-01-05 and ends with 2027-01-07.
TEST_F(DailyOnAServer, RanksTwoPlayersOnOneBoardAndPaysEachItsRankOnce) {
    const std::string firstRun = play("one", "2027-01-05T10:00:00Z", dailyRun(12));
    // The second plays a day later, in the same cycle.
    const std::string secondRun = play("two", "2027-01-06T10:00:00Z", dailyRun(4));
    const std::string firstBoard = play("one", "2027-01-06T11:00:00Z", boardVisit);

    // One course for the cycle, whichever day it is played.
    ASSERT_THAT(course(firstRun), Contains("level dailydesertlevel01"));
    EXPECT_EQ(course(secondRun), course(firstRun));

    const std::string best = after(firstRun, "Distance");
    const std::string second = after(secondRun, "Distance");
    ASSERT_NE(best, second);
    EXPECT_EQ(after(firstRun, "Your rank"), "\"#1\"");
    EXPECT_EQ(after(secondRun, "Your rank"), "\"#2\"");
    // Each sees both runs on the board, and itself as "You".
    for (const std::string& board : {firstBoard, secondRun}) {
        const std::string rows = board.substr(board.find("\"Best distances of the cycle\""));
        EXPECT_THAT(rows, HasSubstr("\"#1\"\n"));
        EXPECT_THAT(rows, HasSubstr("\"#2\"\n"));
        EXPECT_THAT(rows, HasSubstr("\"You\"\n"));
        EXPECT_THAT(rows, HasSubstr(best + "\n"));
        EXPECT_THAT(rows, HasSubstr(second + "\n"));
        // With a rival on it, the board says nothing of being alone.
        EXPECT_THAT(rows, Not(HasSubstr("No one else has run")));
    }
    // Alone on the board before the second run, the first was told so.
    EXPECT_THAT(firstRun, HasSubstr("\"You lead the board! No one else has run this cycle's level yet.\""));

    const Wallet firstBefore = wallets(firstBoard).back();
    const Wallet secondBefore = wallets(secondRun).back();
    // The cycle is over. The first leaves the reward by a restart, the second by a crash.
    const std::string firstReward = play("one", "2027-01-08T10:00:00Z", rewardVisit("restart"));
    const std::string secondReward = play("two", "2027-01-08T11:00:00Z", rewardVisit("crash"));

    EXPECT_THAT(firstReward, HasSubstr("Final rank #1 in the top 100, with a distance of " +
                                       best.substr(1, best.size() - 2) + "."));
    EXPECT_THAT(secondReward, HasSubstr("Final rank #2 in the top 100"));
    // The bands of rank 1 and of ranks 2 to 3, in crystals, stars, tickets and tokens: paid when the reward
    // screen opens, and not again after the restart or the crash, nor on the next visit.
    const Wallet firstPaid = plus(firstBefore, {300, 30, 5, 0});
    const Wallet secondPaid = plus(secondBefore, {200, 20, 3, 0});
    EXPECT_EQ(wallets(firstReward), std::vector<Wallet>(3, firstPaid));
    EXPECT_EQ(wallets(secondReward), std::vector<Wallet>(3, secondPaid));
}

} // namespace
