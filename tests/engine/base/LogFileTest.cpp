/*
 * Writes through the global log functions into a real file in a temporary folder, then reads the
 * file back to check its lines and its size bound.
 */
#include "engine/base/LogFile.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

TEST(LogFile, KeepsEveryLevelWithTheLinesFromBeforeItOpened) {
    const TemporaryFolder data;
    engine::log::LogFile file;
    // Logged before open, so these two have to be held somewhere until there is a file to take
    // them.
    engine::log::info("the sound device opens");
    engine::log::warning("a tutorial has no behaviour");

    file.open(data.path() / "orvel.log", 4096);
    engine::log::error("the backend cannot be reached");

    const std::string kept = data.read("orvel.log");
    // An info line carries no level word, only what precedes the space, while the other two name
    // theirs.
    EXPECT_THAT(kept, HasSubstr(" the sound device opens\n"));
    EXPECT_THAT(kept, HasSubstr(" warning: a tutorial has no behaviour\n"));
    EXPECT_THAT(kept, HasSubstr(" error: the backend cannot be reached\n"));
    EXPECT_LT(kept.find("sound device"), kept.find("backend"));
}

TEST(LogFile, StartsAfreshAtItsBoundAndKeepsOnlyTheFileBefore) {
    const TemporaryFolder data;
    engine::log::LogFile file;
    file.open(data.path() / "orvel.log", 1000);
    // Each line is some 60 bytes with its time, so 100 of them fill the bound six times over.
    for (int line = 0; line < 100; ++line) {
        engine::log::info("line {} of a long session", line);
    }

    const std::string current = data.read("orvel.log");
    const std::string before = data.read("orvel.1.log");
    EXPECT_LE(current.size(), 1000);
    EXPECT_LE(before.size(), 1000);
    EXPECT_THAT(current, HasSubstr("line 99 of"));
    // Two files of at most 1000 bytes hold some 33 lines of the 100, so the earliest are gone.
    EXPECT_THAT(before + current, Not(HasSubstr("line 0 of")));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "orvel.2.log"));
}

} // namespace
