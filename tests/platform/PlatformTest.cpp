/*
 * Checks what the platform keeps on the device: its id, its credentials and its preferences. Each
 * test holds a TestPlatform, reaches the stores through the global accessors, and restarts the
 * platform to see what its data folder brought back.
 */
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(Platform, TheDeviceIdBelongsToTheFolderAndOutlivesAWipe) {
    std::string id;
    {
        TestPlatform device;
        id = platform::deviceId();
        platform::preferences().removeAll();
        platform::secureStorage().removeAll();
        device.restart();
        EXPECT_EQ(platform::deviceId(), id);
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    }
    // The accessors need a living platform: the one above ended with its block, so asking now
    // throws instead of giving an old id.
    EXPECT_THROW(platform::deviceId(), std::logic_error);

    const TestPlatform otherDevice;
    EXPECT_NE(platform::deviceId(), id);
}

TEST(Platform, CredentialsOutliveThePreferencesAndOnlyTheOwnerCanReadThem) {
    TestPlatform device;
    platform::secureStorage().set("ticket", "secret");
    platform::preferences().removeAll();
    device.restart();

    EXPECT_EQ(platform::secureStorage().get("ticket"), "secret");
    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(device.folder.path())) {
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
    }
}

TEST(Platform, WritesWhatAFullDiskRefusedOnceThereIsRoom) {
    LogCapture log;
    TestPlatform device;
    device.files.cutOffAfter(0);
    platform::preferences().setInt("polled", 1);
    device.poll();
    // The refused write costs nothing in memory, and it is logged as one error.
    EXPECT_EQ(platform::preferences().getInt("polled"), 1);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(HasSubstr("No space left")));

    device.files.mend();
    device.clock.advanceSeconds(1);
    device.poll();
    EXPECT_THAT(device.folder.read("preferences"), HasSubstr("polled"));

    // No poll follows this set, so the restart itself must get the value to the disk, past the one
    // failure.
    device.files.failOnceAfter(0);
    platform::preferences().setInt("atExit", 1);
    log.takeErrors();
    device.restart();
    EXPECT_EQ(platform::preferences().getInt("atExit"), 1);
}
