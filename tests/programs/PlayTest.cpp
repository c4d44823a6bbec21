/*
 * Tests the script player by running orvel-play on small scripts and reading its exit code, output
 * and errors. Most tests go through the fixture, which writes the script into a temporary folder
 * and runs the program there, so relative names such as "extra", "time" and "shots" fall inside
 * it. The test of standard input starts the program through a shell instead.
 */
#include "programs/RunProgram.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Play : public testing::Test {
protected:
    /// Plays `lines` in the showcase scene. They start at line 2 of "test.play".
    platform::ProgramResult play(const std::string& lines, std::vector<std::string> options = {}) {
        folder.write("test.play", "include \"" + sourcePath("tests/play/lib/showcase.play") + "\"\n" + lines);
        options.emplace_back("test.play");
        return runProgram("orvel-play", options, folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(Play, FailsAtTheLineThatIsWrongAndSaysWhy) {
    folder.write("inner.play", "\n# nothing here\nexpect object Unicorn\n");
    folder.write("broken/Scenes/Odd.xml", "<Scene>\n<Object><Gizmo/></Object>\n</Scene>");
    struct Case {
        std::string lines;
        std::string place;
        std::string reason;
    };
    const Case cases[] = {
        {"dance", "test.play:2: dance", "is no command"},
        {"wait soon", "test.play:2:", "expected seconds"},
        {"wait 1 2", "test.play:2:", "one word too many"},
        {"type \"open", "test.play:2:", "not closed"},
        {"expect text \"Goodbye\"", "test.play:2:", "Level 12 awaits"},
        {"expect not object Card", "test.play:2:", "not so"},
        {"until heard GameStart 2", "test.play:2:", "after 2 s"},
        {"tap Locked", "test.play:2:", "Canvas/Locked is disabled"},
        {"tap Open\ntap Cheer", "test.play:3:", "covered by Canvas/Dialog"},
        {"tap Close", "test.play:2:", "no active object"},
        {"background\ntap Cheer", "test.play:3:", "in the background"},
        {"config noSuchCommand", "test.play:2:", "no such configuration command"},
        {"include inner.play", "inner.play:3:", "not so"},
        {"include test.play", "test.play:1:", "nested too deeply"},
        {"restart\ncrash\nkey hyper", "test.play:4:", "no key"},
        {"content broken\nscene Odd", "test.play:3:", "Scenes/Odd.xml:2"},
    };
    for (const Case& script : cases) {
        // The added "print texts" would print something if the script went on, so empty output
        // shows that it stopped at the wrong line.
        const platform::ProgramResult result = play(script.lines + "\nprint texts");
        EXPECT_EQ(result.exitCode, 1) << script.lines;
        EXPECT_THAT(result.errors, StartsWith(script.place));
        EXPECT_THAT(result.errors, HasSubstr(script.reason));
        EXPECT_EQ(result.output, "") << script.lines;
    }
}

TEST_F(Play, CarriesItsCircumstancesOverARestartAndACrash) {
    folder.write("extra/Scenes/Odd.xml", R"(<Scene><Object name="Guest"><Gizmo/></Object></Scene>)");
    const platform::ProgramResult result = play(R"(
        allow-error "Gizmo"
        content extra
        scene Odd
        resize 360x640
        clock +86400
        restart
        wait 10
        crash
        expect object Guest
        print buttons)",
                                                {"--clock", "2030-05-06T07:00:00Z", "--clock-file", "time"});

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.output, HasSubstr("Canvas/Locked 239 581 103x44 (disabled)\n"));
    // The clock starts at 07:00:00 on 6 May; 86400 seconds add one day and the wait adds 10
    // seconds, across the restart and the crash. The fraction of a second is left open.
    EXPECT_THAT(folder.read("time"), StartsWith("2030-05-07T07:00:10."));
}

TEST_F(Play, ReadsStandardInputAcrossARestart) {
    folder.write("typed", "include \"" + sourcePath("tests/play/lib/showcase.play") +
                              "\"\nrestart\nprint texts\noops");
    platform::OperatingSystem system;
    // With sh -c, the first argument after the script becomes $0, here the program's path.
    const platform::ProgramResult result = system.run(
        {"sh", "-c", "cat typed | \"$0\"", system.programFolder() + "/../bin/orvel-play"}, folder.path());

    EXPECT_THAT(result.output, StartsWith("\"Ahead of the storm!\"\n"));
    EXPECT_THAT(result.errors, StartsWith("<stdin>:4: oops"));
}

TEST_F(Play, GivesTheSameOutputAndPictureForTheSameSeed) {
    const auto outcome = [this](const std::string& seed) {
        const platform::ProgramResult result =
            play("monkey 40\nrestart\nmonkey 40\nprint buttons\nprint texts\nprint stats\nshot end.png",
                 {"--seed", seed, "--shots", "shots"});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        // The picture is read before the next run overwrites it, and kept as a hash so that a
        // mismatch does not print the whole file.
        return std::pair(result.output, std::hash<std::string>()(folder.read("shots/end.png")));
    };

    const auto first = outcome("7");
    EXPECT_EQ(outcome("7"), first);
    // For another seed only the pictures have to differ; the printed output may agree.
    EXPECT_NE(outcome("8").second, first.second);
}

} // namespace
