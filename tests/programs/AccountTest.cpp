// E-mail accounts between two data folders through one orvel-server, and what deleting one leaves behind.
#include "programs/RunProgram.h"
#include "programs/RunningServer.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view address = "pat.lee@example.org";
constexpr std::string_view password = "kettle-lid-7";

std::string include(std::string_view script) {
    return fmt::format("include \"{}\"\n", sourcePath(fmt::format("tests/play/accounts/lib/{}", script)));
}

/// From the map: the first desert level won, for its pickups, its record and the team's experience.
constexpr std::string_view firstDesertLevel = R"(
level desertlevel01
autoplay
until object Actions/Continue 8
tap Actions/Continue
until panel UI/WorldSelectPanel 5
wait 2
)";

/// Signs in with the address from the settings, as a new account or an existing one, and goes back.
std::string signIn(bool newAccount) {
    return include("open-sign-in.play") + include("email-form.play") +
           fmt::format(R"(
tap Address
type "{}"
tap Password
type "{}"
tap Dialog/{}
until object SuccessNotice 20
wait 0.5
tap SuccessNotice/Confirm
until not panel UI/CloudLoginPanel 3
wait 5
)",
                       address, password, newAccount ? "Cancel" : "Confirm") +
           include("close-settings.play");
}

/// Deletes the account from the settings, waits out the countdown and quits by the final button. The
/// saves are printed as the countdown begins, before the autosave has written them all over, and once the
/// game has stopped.
std::string deleteAccount() {
    return include("open-deletion.play") + R"(
tap Understood/Switch
tap Confirmation/Buttons/Confirm
until object DeleteAccountPanel/Countdown 20
print saves pfmi
print saves level_desertlevel01
wait 61
until object DeleteAccountPanel/Done 2
wait 0.5
tap Done/Buttons/Confirm
until quitting 2
print saves
print saves pfmi
print saves level_desertlevel01
print saves wcntrl
)";
}

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// A record "key,value,key,value" with its pairs in order of key, as the game may write them in any order.
std::string sortedRecord(std::string_view quoted) {
    std::vector<std::string> fields;
    std::istringstream in(std::string(quoted.substr(1, quoted.size() - 2)));
    for (std::string field; std::getline(in, field, ',');) {
        fields.push_back(field);
    }
    if (fields.size() % 2 != 0) {
        return std::string(quoted);
    }
    std::vector<std::string> pairs;
    for (std::size_t at = 0; at < fields.size(); at += 2) {
        pairs.push_back(fields[at] + "=" + fields[at + 1]);
    }
    std::ranges::sort(pairs);
    return fmt::format("{}", fmt::join(pairs, " "));
}

/// The progress of the last `print state` in the output: the characters, that level and the wallet.
std::map<std::string, std::string> progressIn(const std::string& output) {
    std::map<std::string, std::string> progress;
    for (const std::string& line : linesOf(output)) {
        if (line.starts_with("char_") || line.starts_with("level_desertlevel01 ") ||
            line.starts_with("wcntrl ")) {
            const std::size_t blank = line.find(' ');
            const std::string key = line.substr(0, blank);
            progress[key] = key == "wcntrl" ? line.substr(blank + 1) : sortedRecord(line.substr(blank + 1));
        }
    }
    return progress;
}

/// "FILE holds TRACE" for each file below `folder`, of a name that begins so, that holds one of `traces`.
std::vector<std::string> tracesIn(const fs::path& folder, const std::vector<std::string>& traces,
                                  std::string_view prefix = {}) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.starts_with(prefix)) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        for (const std::string& trace : traces) {
            if (bytes.find(trace) != std::string::npos) {
                found.push_back(name + " holds " + trace);
            }
        }
    }
    return found;
}

class AccountsOnAServer : public testing::Test {
protected:
    /// Plays `script` in the data folder `name`, on the game booted to the map with the account commands
    /// unless `bare`.
    std::string play(const std::string& name, int seed, const std::string& clock, const std::string& script,
                     bool bare = false) {
        const std::string file = name + "-" + std::to_string(++scripts) + ".play";
        folder.write(file, (bare ? "" : include("bench.play")) + script);
        const platform::ProgramResult result =
            runProgram("orvel-play",
                       {"--data-dir", (folder.path() / name).string(), "--seed", std::to_string(seed),
                        "--clock", clock, "--clock-file", clockFile, "--backend", server.url(), file},
                       folder.path());
        EXPECT_EQ(result.exitCode, 0) << name << ":\n" << result.errors;
        return result.output;
    }

    TemporaryFolder folder;
    std::string clockFile = (folder.path() / "clock").string();
    RunningServer server{(folder.path() / "backend.db").string(), {"--clock-file", clockFile}};
    int scripts = 0;
};

TEST_F(AccountsOnAServer, ASecondComputerSignedInWithTheAddressTakesUpTheProgress) {
    const std::string first = play("first", 1, "2027-01-05T10:00:00Z",
                                   std::string(firstDesertLevel) + signIn(true) + "print state\n");
    const std::string second =
        play("second", 2, "2027-01-05T11:00:00Z", "wait 2\nprint state\n" + signIn(false) + "print state\n");

    const std::map<std::string, std::string> earned = progressIn(first);
    ASSERT_EQ(earned.at("level_desertlevel01"), "completed=True highscore=45 unlocked=True");
    ASSERT_THAT(earned.at("wcntrl"), Not(HasSubstr("\"0,0,0")));
    ASSERT_THAT(earned.at("char_delvi"), HasSubstr("currXP=15 "));
    // Before it signs in, the second has only its own tutorial behind it.
    const std::string before = second.substr(0, second.find("pfmi"));
    EXPECT_THAT(before, Not(HasSubstr("highscore,45")));
    EXPECT_THAT(before, HasSubstr("char_delvi \"unlocked,True,currXP,0,"));

    EXPECT_EQ(progressIn(second), earned);
}

TEST_F(AccountsOnAServer, DeletingTheAccountLeavesNothingOfItOnTheServerOrTheComputer) {
    const std::string output =
        play("first", 1, "2027-01-05T10:00:00Z",
             std::string(firstDesertLevel) + signIn(true) +
                 "print state pfmi\nprint state level_desertlevel01\n" + deleteAccount());
    const std::vector<std::string> lines = linesOf(output);
    const auto player =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("pfmi"); });
    ASSERT_NE(player, lines.end());
    const std::string playerId = player->substr(player->find('"') + 1, 16);
    ASSERT_EQ(playerId.size(), 16u);
    ASSERT_THAT(output, HasSubstr("highscore,45"));

    // Every copy of the save that is left was written after the wipe.
    std::vector<std::string> saves;
    std::ranges::copy_if(lines, std::back_inserter(saves),
                         [](const std::string& line) { return line.starts_with("core.dmp"); });
    ASSERT_THAT(saves, Not(testing::IsEmpty()));
    EXPECT_THAT(saves, Not(Contains(HasSubstr(playerId))));
    EXPECT_THAT(saves, Not(Contains(HasSubstr("completed,True"))));
    EXPECT_THAT(saves, Not(Contains(HasSubstr("damaged"))));
    for (const std::string& line : saves) {
        if (line.find(" wcntrl ") != std::string::npos) {
            EXPECT_THAT(line, testing::AnyOf(HasSubstr("is not set"), HasSubstr("\"0,0,0,0\"")));
        }
    }

    // No file holds the address, the account, the credential with which the computer signed in to it, or
    // the progress in plain words. The saves, which are scrambled, were read above.
    EXPECT_THAT(tracesIn(folder.path() / "first",
                         {std::string(address), playerId, "EmailLink-", "desertlevel01", "currXP"}),
                testing::IsEmpty());
    // The next start knows nothing of the player: not even the age.
    play("first", 1, "2027-01-05T12:00:00Z", "until object AgePanel 10\n", true);

    server.kill();
    EXPECT_THAT(tracesIn(folder.path(), {std::string(address), playerId}, "backend.db"), testing::IsEmpty());
}

} // namespace
