/*
 * Runs the file, command and conversion helpers against a documents folder that the test can fill
 * directly and a file layer that can be told to fail at a chosen step. The failure tests share one
 * pattern: put files in the folder, arm the failure through `files`, call the helper, then compare
 * what is left on disk and in the log. Removals that fail twice are followed further, through a
 * restart and the preferences to the later clean-up. The flag and conversion tests at the end use
 * no fixture, and the flag test sets up a platform of its own.
 */
#include "core/files/SystemHelper.h"

#include "core/json/GenericJSONDictionaryBlob.h"
#include "core/random/PRNG.h"
#include "support/ServicesTest.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using namespace SystemHelper;
using platform::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class SystemHelperTest : public ServicesTest, protected TestPlatform {
protected:
    /// Leaves `path` as something that resisted removal twice.
    void failToRemove(const std::string& path) {
        // The single armed failure is enough because the `true` below makes removePath treat this
        // as its last try. Without that argument it tries again by itself and succeeds, as
        // "sub/once" shows further down.
        files.failOnceAfter(0);
        removePath(path, true);
    }
};

} // namespace

TEST_F(SystemHelperTest, MissingAndEmptyFilesGiveNeutralAnswersWithoutAnError) {
    const std::string path = documentFilePath("notes");
    EXPECT_FALSE(stringWithContentsOfFile(path));
    EXPECT_EQ(getFileSize(path), -1);
    EXPECT_EQ(getLastModifiedDate(path), platform::DateTime::min());
    EXPECT_NE(getReadErrorForFile(path), "");
    deleteFileAtPath(path);

    folder.write("notes", "");
    EXPECT_FALSE(stringWithContentsOfFile(path));
    EXPECT_EQ(getReadErrorForFile(path), "Zero length file");
    EXPECT_FALSE(fileExists(documentsDirectory()));
}

TEST_F(SystemHelperTest, TextIsReadInTheEncodingThatItsMarkNames) {
    using namespace std::string_view_literals;
    // Neither parent folder exists yet, so saving has to create both. The brackets in the name
    // matter for the pattern search below.
    const std::string path = documentFilePath("new/folder/a[1].json");
    // The four inputs are UTF-8 without a mark, UTF-8 with one, UTF-16 little-endian and UTF-16
    // big-endian. The `sv` suffix keeps the zero bytes, at which a plain C string would end.
    for (const auto bytes : {"é"sv, "\xEF\xBB\xBFé"sv, "\xFF\xFE\xE9\0"sv, "\xFE\xFF\0\xE9"sv}) {
        ASSERT_TRUE(saveStringToFile(bytes, path));
        EXPECT_EQ(stringWithContentsOfFile(path), "é");
    }
    writeStringToFile(path, R"({"n":4})");
    EXPECT_EQ(GenericJSONDictionaryBlob::blobFromFile(path)->intWithKey("n"), 4);
    // Only `?` and `*` are wildcards here. If brackets formed a character set, as in a shell,
    // "a[?].*" would not match "a[1].json".
    EXPECT_EQ(findFilePath(documentsDirectory(), "a[?].*"), path);
    EXPECT_EQ(findDirectoryPath(documentsDirectory(), "a*"), std::nullopt);
    EXPECT_EQ(findFilePath(documentFilePath("absent"), "*"), std::nullopt);
}

TEST_F(SystemHelperTest, AReplaceThatIsCutOffAtAnyStepLeavesTheOldOrTheNewBytes) {
    const std::string path = documentFilePath("sub/file");
    // Each pass lets one more file step succeed, so the cut falls at every point of the write in
    // turn. The loop ends at the first pass in which the write finishes before the cut.
    for (int goodSteps = 0;; ++goodSteps) {
        // The cut from the previous pass has to be lifted first, or it would also hit the clean-up
        // below.
        files.mend();
        removePath(documentFilePath("sub"));
        folder.write("sub/file", "old bytes");
        files.cutOffAfter(goodSteps);
        const bool written = writeBytesToFile(path, "new bytes");
        if (!files.hasFailed()) {
            EXPECT_TRUE(written);
            break;
        }
        EXPECT_THAT(folder.read("sub/file"), testing::AnyOf("old bytes", "new bytes")) << goodSteps;
        EXPECT_FALSE(written);
        EXPECT_THAT(log.takeErrors(), ElementsAre(StartsWith("[SystemHelper] writeBytesToFile error: ")));
    }
    EXPECT_EQ(folder.read("sub/file"), "new bytes");
    // No temporary file may stay beside the target once a write has succeeded.
    EXPECT_THAT(getFiles(documentFilePath("sub")), ElementsAre(path));
}

TEST_F(SystemHelperTest, AMoveReplacesItsTargetOnlyWhenItSucceeds) {
    folder.write("target", "old");
    moveFile(documentFilePath("source"), documentFilePath("target"));
    EXPECT_EQ(log.takeErrors().size(), 1u);
    EXPECT_EQ(folder.read("target"), "old");

    folder.write("source", "new");
    moveFile(documentFilePath("source"), documentFilePath("target"));
    EXPECT_EQ(folder.read("target"), "new");
}

TEST_F(SystemHelperTest, WhatResistsRemovalIsSetAsideAndRemovedLater) {
    for (const char* name : {"sub/once", "sub/a", "sub/b"}) {
        folder.write(name, "x");
    }
    files.failOnceAfter(0);
    removePath(documentFilePath("sub/once"));
    failToRemove(documentFilePath("sub/a"));
    failToRemove(documentFilePath("sub/b"));
    // "sub/once" is gone because its one failure was followed by a second try. The other two were
    // renamed with a suffix, which frees their original names at once.
    EXPECT_THAT(getFiles(documentFilePath("sub")),
                ElementsAre(StartsWith(documentFilePath("sub/a_")), StartsWith(documentFilePath("sub/b_"))));

    // The paths to delete must outlive the running game, so they have to come back from the
    // preferences and not from memory.
    restart();
    deleteZombieFiles();
    EXPECT_THAT(getFiles(documentFilePath("sub")), IsEmpty());
    EXPECT_EQ(platform::preferences().getString("testwall_to_delete_later"), "");
}

// If the stored list were split at commas, the set-aside "save,old_..." would yield the path of
// "save", and the clean-up would delete the wrong file.
TEST_F(SystemHelperTest, ACommaInAStubbornPathCostsNoOtherFile) {
    folder.write("save", "precious");
    folder.write("save,old", "x");
    failToRemove(documentFilePath("save,old"));
    deleteZombieFiles();
    EXPECT_EQ(folder.read("save"), "precious");
}

TEST_F(SystemHelperTest, ALoggingGeneratorListsItsSeeds) {
    // Seeds are listed as unsigned 64-bit numbers, so -1 appears as 2^64 - 1. The generator built
    // with `false` adds no line.
    PRNG(true, 7).setSeed(-1);
    PRNG(false, 8);
    EXPECT_EQ(folder.read("seedlog.txt"),
              "PRNG seeds for 1/4/2027 10:00:00 AM\n-------------------\n7\n18446744073709551615\n");
}

TEST_F(SystemHelperTest, ACommandGetsItsArgumentsWithoutAShell) {
    // The quotes group "a b" into one argument, and printf repeats its format for each argument. A
    // shell would have expanded $HOME and taken the semicolon as the end of the command.
    EXPECT_EQ(runCommandAndWaitForExit("printf", R"(<%s> "a b" $HOME;)"), "<a b><$HOME;>");
    // The 1 in the prefix is not the exit code, which is 3 here. The last argument is the working
    // directory, which pwd reports on the error stream.
    EXPECT_EQ(runCommandAndWaitForExit("sh", R"(-c "pwd >&2; exit 3")", "/"), "[1]/\n");
    EXPECT_THAT(runCommandAndWaitForExit("no-such-program", ""), StartsWith("[1]cannot run"));
}

TEST(SystemHelperFlags, AFlagTakesTheWordsUpToTheNextFlag) {
    struct : platform::OperatingSystem {
        std::vector<std::string> commandLine() const override {
            // The quoted value arrives split into two words. They are joined with a space and lose
            // their quotes, while "-x" has no word after it and so falls back to the default.
            return {"orvel", "-level", "\"a", "b\"", "-x"};
        }
    } system;
    const TemporaryFolder folder;
    const platform::Platform running({.dataFolder = folder.path(), .operatingSystem = &system});
    EXPECT_EQ(runTimeArgForFlag("-level", "default"), "a b");
    EXPECT_EQ(runTimeArgForFlag("-x", "default"), "default");
    EXPECT_EQ(runTimeArgForFlag("-other", "default"), "default");
}

TEST(SystemHelperConversions, GiveTheFormsThatTheGameShowsAndStores) {
    // This is one day, one hour, three minutes and seven seconds; the whole day is dropped from
    // the text.
    EXPECT_EQ(timeToSimpleString(TimeSpan::fromSeconds(25 * 3600 + 187)), "01:03:07");
    EXPECT_EQ(timeToSimpleString(TimeSpan::fromSeconds(-5)), "00:00:00");
    EXPECT_TRUE(isNone("NA") && isNone("  ") && !isNone("nonexistent"));
    EXPECT_THAT(guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The scale is the smaller of 10/4 and 20/2, so 4 by 2 grows by 2.5 to 10 by 5. The result
    // does not take over the target's corner at (5, 5).
    EXPECT_EQ(fitRect({.max = {4, 2}}, {{5, 5}, {15, 25}}), (engine::Box{.max = {10, 5}}));

    std::vector<std::string> items = {"stale"};
    // Old items are discarded, blank lines are skipped and the rest is lower-cased.
    setItemsFromLinesOfText(items, "One\n\nTWO");
    EXPECT_EQ(itemsAsText(items), "one\ntwo\n");
}

TEST(SystemHelperConversions, ACurveSurvivesItsTextForm) {
    const std::vector<engine::Keyframe> keys = {{0, 1, 0, 2}, {0.5f, -1250, 3, 0}};
    const std::string written = "{0.0000,1.0000,0.0000,2.0000},{0.5000,-1250.0000,3.0000,0.0000}";
    EXPECT_EQ(animationCurveToString(keys), written);
    EXPECT_EQ(animationCurveFromString(written), keys);
    EXPECT_THAT(animationCurveFromString("{}"), IsEmpty());
    EXPECT_EQ(keyframeFromString(",,,"), engine::Keyframe());
}
