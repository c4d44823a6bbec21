/*
 * Checks which log channels each level lets through, that a new set of services starts out silent,
 * and that hidden lines cost no formatting.
 */
#include "core/logging/ZDebug.h"

#include "support/ServicesTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using ZDebugTest = ServicesTest;

namespace {

struct Costly {
    int& timesFormatted;
};

void logOnEveryChannel() {
    ZDebug::Log("plain {}", 1);
    ZDebug::LogBlue("blue");
    ZDebug::LogWarning("warning");
    ZDebug::LogError("error");
}

} // namespace

template <>
struct fmt::formatter<Costly> : fmt::formatter<int> {
    // The object is const, but its member is a reference, so the counter behind it can still be
    // raised.
    auto format(const Costly& costly, fmt::format_context& context) const {
        return fmt::formatter<int>::format(++costly.timesFormatted, context);
    }
};

TEST_F(ZDebugTest, EachLevelAdmitsItsOwnChannels) {
    using enum ZDebug::LogLevel;
    for (const auto level : {All, WarningAndAbove, ErrorOnly, None}) {
        ZDebug::SetLogLevel(level);
        logOnEveryChannel();
    }
    // The counts are sums over the four levels: the info lines pass at All only, warnings at two
    // levels and errors at three.
    EXPECT_THAT(log.takeInfos(), ElementsAre("plain 1", "<color=#0099c1>blue</color>"));
    EXPECT_EQ(log.takeWarnings().size(), 2u);
    EXPECT_EQ(log.takeErrors().size(), 3u);
}

TEST_F(ZDebugTest, AFreshGameWritesNothingUntilALevelIsSet) {
    ZDebug::SetLogLevel(ZDebug::LogLevel::All);
    // Ending the services also drops the level set just above, so even errors stay unwritten
    // afterwards.
    engine::endServices();
    logOnEveryChannel();
    EXPECT_THAT(log.takeErrors(), IsEmpty());
}

TEST_F(ZDebugTest, AHiddenLineIsNeverFormatted) {
    ZDebug::SetLogLevel(ZDebug::LogLevel::WarningAndAbove);
    int timesFormatted = 0;
    ZDebug::LogGreen("{}", Costly{timesFormatted});
    ZDebug::LogWarning("{}", Costly{timesFormatted});
    EXPECT_EQ(timesFormatted, 1);
}
