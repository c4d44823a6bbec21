/*
 * Checks that a Journal moves a full file to "notes.old" and starts a new one, without splitting a
 * line.
 */
#include "platform/files/Journal.h"

#include "support/TestPlatform.h"

#include <gtest/gtest.h>

TEST(Journal, KeepsOnlyTheLatestTwoFilesOfWholeLines) {
    TestPlatform device;
    // Each line takes 4 bytes with its line break, so two fill the limit of 8. "six" starts a
    // second file and "end" a third, at which point "one" and "two" are gone.
    platform::Journal journal(device.folder.path() / "notes", 8);
    for (const char* line : {"one", "two", "six", "ten", "end"}) {
        journal.addLine(line);
    }
    EXPECT_EQ(device.folder.read("notes.old"), "six\nten\n");
    EXPECT_EQ(device.folder.read("notes"), "end\n");
}
