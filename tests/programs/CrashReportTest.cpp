/*
 * Makes the game crash on purpose from a script and checks what the crash leaves behind. The
 * script and the game's data live in separate temporary folders, so the report is looked for only
 * in the data folder. The exit code, the report's name and text, and the program's own output are
 * then checked in turn.
 */
#include "programs/RunProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The sanitizer's own handler takes the signal after ours, and ends the program in its own way.
constexpr bool diesByTheSignal = false;
#else
constexpr bool diesByTheSignal = true;
#endif
#else
constexpr bool diesByTheSignal = true;
#endif

// A folder that does not exist gives an empty list instead of the exception that
// directory_iterator would throw, so a missing report shows up as a failed size check.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

} // namespace

TEST(CrashReports, AGameThatCrashesLeavesAReportWithTheSignalTheVersionAndTheStackThenDies) {
    const TemporaryFolder data;
    const TemporaryFolder scripts;
    scripts.write("crash.play", "force-crash\nexpect text \"never read\"\n");

    const platform::ProgramResult crashed = runProgram(
        "orvel-play", {"--development", "--data-dir", data.path(), (scripts.path() / "crash.play").string()});

    if (diesByTheSignal) {
        // Death by a signal is reported the way a shell does it: SIGSEGV is 11, so the code is 128
        // + 11 = 139.
        EXPECT_EQ(crashed.exitCode, 128 + SIGSEGV);
    } else {
        EXPECT_NE(crashed.exitCode, 0);
    }
    const std::vector<std::filesystem::path> reports = filesIn(data.path() / "crashes");
    // An ASSERT, since the lines below read reports[0], which an empty list does not have.
    ASSERT_THAT(reports, SizeIs(1)) << crashed.errors;
    EXPECT_THAT(reports[0].filename().string(), MatchesRegex("crash-[0-9]{8}-[0-9]{6}\\.txt"));
    std::ostringstream report;
    report << std::ifstream(reports[0]).rdbuf();
    EXPECT_THAT(report.str(),
                HasSubstr("Orvel crashed on signal 11 (SIGSEGV).\nVersion: " ORVEL_VERSION "\n"));
    // Frames of the program itself, under the handler's.
    EXPECT_THAT(report.str(), ContainsRegex("Backtrace:\n(.*\n){2,}"));
    EXPECT_THAT(report.str(), HasSubstr("orvel-play("));
    EXPECT_THAT(crashed.errors, HasSubstr("The report is in " + reports[0].string()));
    // The script's second line comes after the crash, so its text must not turn up in the output.
    EXPECT_THAT(crashed.output, testing::Not(HasSubstr("never read")));
}
