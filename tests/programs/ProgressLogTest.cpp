#include "programs/RunProgram.h"
#include "programs/RunningServer.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::HasSubstr;

namespace {

/// The lines of a progress log that begin with `kind`, the word and its blank left out.
std::vector<std::string> linesOf(const std::string& log, const std::string& kind) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kind + " ")) {
            found.push_back(line.substr(kind.size() + 1));
        }
    }
    return found;
}

// A run won out of reach leaves its report in the outbox across a crash. The next start, in reach, logs the
// report that it sends again, with the crystals that the run collected, and then the experience and the
// record that the player was shown, held alike by the game and the server. A start out of reach logs no
// holdings.
TEST(ProgressLog, TellsWhatWasShownAsEarnedAndWhatBothSidesHoldAfterTheNextStart) {
    TemporaryFolder folder;
    const std::string clock = (folder.path() / "clock").string();
    const RunningServer server{(folder.path() / "backend.db").string(), {"--clock-file", clock}};
    folder.write("offline.play", "allow-error \"The network is not reachable\"\nnetwork off\ninclude \"" +
                                     sourcePath("tests/play/lib/to-map.play") + R"("
level desertlevel01
autoplay
until view "Menus - Game_End" 5
wait 2
crash
network on
home
)");
    const platform::ProgramResult result = runProgram(
        "orvel-play",
        {"--data-dir", (folder.path() / "data").string(), "--seed", "5181", "--clock", "2027-01-05T10:00:00Z",
         "--clock-file", clock, "--backend", "http://127.0.0.1:" + std::to_string(server.port),
         "--progress-log", "progress", "offline.play"},
        folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;

    const std::string log = folder.read("progress");
    const std::vector<std::string> shown = linesOf(log, "shown");
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown.back(), HasSubstr(" character_delvi=0/15 "));
    EXPECT_THAT(shown.back(), HasSubstr(" level_desertlevel01=45"));
    EXPECT_THAT(linesOf(log, "pending"),
                testing::Contains("CallLevelCompletedFunction - 0 crystals:6,stars:0"));
    const std::vector<std::string> held = linesOf(log, "held");
    ASSERT_EQ(held.size(), 1u) << log;
    EXPECT_THAT(held[0], HasSubstr(" agreed played | "));
    const std::string sides = held[0].substr(held[0].find(" | ") + 3);
    const std::string here = sides.substr(0, sides.find(" | "));
    const std::string there = sides.substr(sides.find(" | ") + 3);
    for (const std::string& side : {here, there}) {
        EXPECT_THAT(side, HasSubstr(" character_delvi=0/15 "));
        EXPECT_THAT(side, HasSubstr(" level_desertlevel01=45"));
    }
}

} // namespace
