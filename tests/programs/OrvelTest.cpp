#include "platform/files/DataFolder.h"
#include "programs/RunProgram.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// Runs a shell script on an X server of its own. In it, "$@" starts the game in the showcase scene.
platform::ProgramResult runOnVirtualDisplay(const std::string& script) {
    const TemporaryFolder data;
    platform::OperatingSystem system;
    return system.run({"env", "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=none", "xvfb-run", "--auto-servernum",
                       "sh", "-c", script, "sh", system.programFolder() + "/../bin/orvel-dev", "--data-dir",
                       data.path(), "--content", sourcePath("tests/fixtures/showcase"), "--scene",
                       "Showcase"});
}

} // namespace

// One test, since two virtual displays that start together may pick the same number.
TEST(Orvel, OpensAWindowWithoutSoundAndQuitsOnASignalButNeedsGl) {
    const platform::ProgramResult played = runOnVirtualDisplay(R"(
        "$@" 2>&1 &
        timeout 120 xdotool search --sync --name Orvel > /dev/null || echo "no window"
        kill -TERM $!
        wait $!)");
    EXPECT_EQ(played.exitCode, 0) << played.errors;
    EXPECT_THAT(played.output, testing::Not(testing::ContainsRegex("no window|error")));

    const platform::ProgramResult refused =
        runOnVirtualDisplay(R"(__EGL_VENDOR_LIBRARY_FILENAMES=/none "$@" 2>&1)");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.output, testing::MatchesRegex("orvel-dev: cannot start OpenGL[^\n]+\n"));
}

TEST(Orvel, ExplainsItselfWithoutADisplay) {
    const platform::ProgramResult help = runProgram("orvel", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--data-dir"));

    const platform::ProgramResult version = runProgram("orvel-dev", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("orvel-dev [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(Orvel, SaysInOneLineWhyItCannotStart) {
    const TemporaryFolder folder;
    folder.write("file", "");
    const platform::DataFolder inUse(folder.path() / "busy");

    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const Case cases[] = {
        {{"--data-dir", "fresh"}, "display"},        {{"--data-dir", "file/inside"}, "file/inside"},
        {{"--data-dir", "busy"}, "already running"}, {{"--fly"}, "--fly"},
        {{"--scene", "Showcase"}, "--scene"},        {{"--size", "540"}, "not a size"},
        {{"--size", "0x960"}, "not a size"},         {{"--backend", "ftp://host"}, "--backend"},
        {{"--backend", "http://"}, "--backend"},
    };
    for (const Case& start : cases) {
        const platform::ProgramResult result = runProgram("orvel", start.arguments, folder.path());
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << start.reason;
        EXPECT_THAT(result.errors, testing::MatchesRegex("orvel: [^\n]+\n"));
        EXPECT_THAT(result.errors, HasSubstr(start.reason));
    }
}
