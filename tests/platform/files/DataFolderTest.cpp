/*
 * Checks that a DataFolder creates its path, holds it for one instance at a time, and picks a
 * default location from the environment. Failures arrive as FileError, whose message is checked
 * where a user would need the reason.
 */
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "support/ScopedEnvironment.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using platform::DataFolder;
using platform::FileError;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, AdmitsOneInstanceAtATime) {
    const TemporaryFolder parent;
    // Neither "new" nor "data" exists yet, so the constructor has to create both levels.
    const std::string path = parent.path() / "new/data/";
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<FileError>(HasSubstr("already running")));
    }
    // The first instance ended with the block above, which frees the folder for the next.
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, SaysWhyItCannotBeUsed) {
    const TemporaryFolder parent;
    parent.write("file", "");
    // The parent of "data" is a regular file, so creating the folder fails.
    const std::string path = parent.path() / "file/data";

    EXPECT_THAT([&] { DataFolder folder(path); },
                ThrowsMessage<FileError>("cannot create the folder " + path + ": Not a directory"));
}

TEST(DataFolder, FollowsTheXdgRulesByDefault) {
    ScopedEnvironment environment;
    environment.set("HOME", "/home/ada");
    environment.set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DataFolder::defaultPath(), "/data/orvel");

    // A relative XDG_DATA_HOME is ignored in favour of HOME. Once HOME is gone too, no path is
    // left to choose and the call throws.
    environment.set("XDG_DATA_HOME", "relative");
    EXPECT_EQ(DataFolder::defaultPath(), "/home/ada/.local/share/orvel");

    environment.set("HOME", nullptr);
    EXPECT_THROW(DataFolder::defaultPath(), FileError);
}
