/*
 * Lists the symbols of two built programs with llvm-nm and checks that the developer tools are in
 * orvel-dev and not in orvel.
 */
#include "platform/device/OperatingSystem.h"

#include <gmock/gmock.h>

namespace {

/// The symbols that a built program defines, demangled.
std::string symbolsOf(const std::string& program) {
    platform::OperatingSystem system;
    const platform::ProgramResult listed = system.run(
        {"llvm-nm-19", "--demangle", "--defined-only", system.programFolder() + "/../bin/" + program});
    // An empty listing would satisfy the checks for absent names, so a failed llvm-nm has to fail
    // the test here.
    EXPECT_EQ(listed.exitCode, 0) << listed.errors;
    return listed.output;
}

} // namespace

TEST(DevelopmentBuild, IsTheOnlyProgramOfTheGameThatHoldsTheDeveloperTools) {
    EXPECT_THAT(symbolsOf("orvel-dev"), testing::HasSubstr("Corvane::Kelvix::CLI::ProcessInternal"));
    EXPECT_THAT(symbolsOf("orvel"), testing::Not(testing::HasSubstr("Corvane::Kelvix")));
    EXPECT_THAT(symbolsOf("orvel"), testing::Not(testing::HasSubstr("ErrorLogUI")));
}
