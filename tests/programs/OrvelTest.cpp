#include "platform/files/DataFolder.h"
#include "programs/RunProgram.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::HasSubstr;

namespace {

/// Runs a shell script on an X server of its own. In it, "$@" starts the game in the showcase scene, and
/// "$FRAMES/Xvfb_screen0" holds what the screen shows, as an XWD image.
platform::ProgramResult runOnVirtualDisplay(const std::string& script) {
    const TemporaryFolder data;
    const TemporaryFolder frames;
    platform::OperatingSystem system;
    return system.run({"env", "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=none",
                       "FRAMES=" + frames.path().string(), "xvfb-run", "--auto-servernum",
                       "--server-args=-screen 0 1280x1024x24 -fbdir " + frames.path().string(), "sh", "-c",
                       script, "sh", system.programFolder() + "/../bin/orvel-dev", "--data-dir", data.path(),
                       "--content", sourcePath("tests/fixtures/showcase"), "--scene", "Showcase"});
}

/// The sum of the bytes of a colour that is written as hexadecimal digits.
int brightness(const std::string& hexadecimal) {
    int sum = 0;
    for (std::size_t start = 0; start + 2 <= hexadecimal.size(); start += 2) {
        sum += std::stoi(hexadecimal.substr(start, 2), nullptr, 16);
    }
    return sum;
}

} // namespace

// One test, since two virtual displays that start together may pick the same number.
TEST(Orvel, PlaysInARealWindowButNeedsGl) {
    // Prints the colour at 10 600 in the window before and after a click on "Open", whose sheet darkens it;
    // then the clock ticks that the game takes in two seconds shown, minimised (unmapped) and restored;
    // and ends the game with a signal.
    const platform::ProgramResult played = runOnVirtualDisplay(R"sh(
        word() { od -An -tu4 --endian=big -j "$1" -N4 "$FRAMES/Xvfb_screen0" | tr -d ' '; }
        pixel() {
            od -An -tx1 -N3 -j $(($(word 0) + $(word 76) * 12 + (Y + $2) * $(word 48) + (X + $1) * 4)) \
                "$FRAMES/Xvfb_screen0" | tr -d ' '
        }
        ticksInTwoSeconds() {
            before=$(awk '{ print $14 + $15 }' /proc/$game/stat)
            sleep 2
            echo $(($(awk '{ print $14 + $15 }' /proc/$game/stat) - before))
        }
        "$@" 2>&1 &
        game=$!
        window=$(timeout 120 xdotool search --sync --name Orvel | head -1)
        [ -n "$window" ] || echo "no window"
        eval "$(xdotool getwindowgeometry --shell "$window")"
        tries=600
        while [ "$(pixel 10 600)" = 000000 ] && [ $((tries -= 1)) -gt 0 ]; do sleep 0.2; done
        unclicked=$(pixel 10 600)
        xdotool mousemove --window "$window" 270 900 click 1
        while [ "$(pixel 10 600)" = "$unclicked" ] && [ $((tries -= 1)) -gt 0 ]; do sleep 0.2; done
        sleep 1
        echo "$unclicked $(pixel 10 600)"

        shown=$(ticksInTwoSeconds)
        xdotool windowunmap --sync "$window"
        sleep 0.5
        minimised=$(ticksInTwoSeconds)
        xdotool windowmap --sync "$window"
        sleep 0.5
        echo "$shown $minimised $(ticksInTwoSeconds)"

        kill -TERM $game
        wait $game)sh");
    EXPECT_EQ(played.exitCode, 0) << played.errors;
    EXPECT_THAT(played.output, testing::Not(testing::ContainsRegex("no window|error")));
    std::string unclicked;
    std::string clicked;
    int shown = 0;
    int minimised = 0;
    int restored = 0;
    std::istringstream(played.output) >> unclicked >> clicked >> shown >> minimised >> restored;
    EXPECT_GT(brightness(unclicked), 100) << "nothing was drawn: " << played.output;
    EXPECT_LT(brightness(clicked) * 4, brightness(unclicked) * 3)
        << "the click went unanswered: " << played.output;
    EXPECT_LT(minimised * 4, shown) << "the game went on while minimised: " << played.output;
    EXPECT_LT(minimised * 4, restored) << "the game stayed paused: " << played.output;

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
