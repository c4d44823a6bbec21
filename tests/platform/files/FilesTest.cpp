/*
 * Exercises file operations on a temporary folder through FaultyFiles, which can be told to fail
 * at a chosen step or cut a write short. After each failure the tests look at what is left on
 * disk. Missing, unreadable and linked entries are covered as well.
 */
#include "platform/files/Files.h"
#include "support/FaultyFiles.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using platform::FileError;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    std::string pathOf(const char* name) const { return folder.path() / name; }

    TemporaryFolder folder;
    FaultyFiles files;
};

TEST_F(Files, AFailedAtomicWriteLeavesWholeContentsAndNoLitter) {
    // Indexed by how many steps succeed before the failure. With 0 or 1 the old contents remain;
    // with 2 the new contents are already in place, although the call still throws.
    const char* contentsAfterFailingStep[] = {"old", "old", "newer"};
    for (int step = 0; step < 3; ++step) {
        folder.write("save", "old");
        files.failOnceAfter(step);
        EXPECT_THROW(files.writeAtomically(pathOf("save"), "newer"), FileError);
        EXPECT_EQ(folder.read("save"), contentsAfterFailingStep[step]);
        EXPECT_THAT(files.list(folder.path()), ElementsAre(pathOf("save")));
    }
}

TEST_F(Files, TheNextAtomicWriteReusesWhatACrashLeftBehind) {
    files.cutOffAfter(0);
    EXPECT_THROW(files.writeAtomically(pathOf("save"), "0123456789", "pending"), FileError);
    // Half of the ten bytes arrived, and the unfinished file stays behind under the given name.
    EXPECT_EQ(folder.read("pending"), "01234");

    files.mend();
    // "ab" is shorter than the five bytes left over, so writing over them without emptying the
    // file first would give "ab234".
    files.writeAtomically(pathOf("save"), "ab", "pending");
    EXPECT_EQ(files.read(pathOf("save")), "ab");
    EXPECT_THAT(files.list(folder.path()), ElementsAre(pathOf("save")));
}

TEST_F(Files, TellsAMissingFileFromOneThatCannotBeRead) {
    folder.write("inner/large", std::string(40'000, 'x'));

    EXPECT_EQ(files.read(pathOf("missing")), std::nullopt);
    EXPECT_FALSE(files.exists(pathOf("missing")));
    // The size limit is inclusive: 40,000 bytes pass a limit of 40,000 and fail one of 39,999.
    EXPECT_EQ(files.read(pathOf("inner/large"), 40'000).value().size(), 40'000u);
    EXPECT_THROW(files.read(pathOf("inner/large"), 39'999), FileError);
    EXPECT_THROW(files.read(pathOf("inner")), FileError);
    EXPECT_THROW(files.list(pathOf("missing")), FileError);
}

TEST_F(Files, RemovingAFolderDoesNotFollowItsLinks) {
    folder.write("kept/file", "x");
    folder.write("doomed/deep/file", "x");
    // The link points at a folder outside the doomed one, so following it would delete kept/file.
    std::filesystem::create_directory_symlink(pathOf("kept"), pathOf("doomed/link"));

    files.removeRecursively(pathOf("doomed"));

    EXPECT_FALSE(files.exists(pathOf("doomed")));
    EXPECT_TRUE(files.exists(pathOf("kept/file")));
}
