#include "platform/files/DataFolder.h"
#include "programs/RunProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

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
