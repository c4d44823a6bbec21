/*
 * Checks what the performance tuner is told about loading times and about where the player is.
 * Level ids are turned into the schema's numbers, and these go with a gameplay type into an
 * annotation that follows the run. Loading recordings sit inside a group, and pausing the engine
 * flushes what has been gathered. A fake notes the calls as text in order; the last test reads the
 * file written by a booted game instead.
 */
#include "services/telemetry/AndroidPerformanceTunerBooter.h"

#include "support/ComponentTest.h"
#include "support/RunTest.h"

namespace {

using Telemetry = AndroidPerformanceTunerBooter;
using platform::LoadingState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(TelemetryLevels, AreNumberedAsTheSchemaHasThemAndReadFromLevelIdsInAnyCase) {
    // Case is ignored, and an id outside the schema gives 0: desertlevel05 is 10, but
    // desertlevel06 is unknown.
    const std::pair<std::string_view, int> cases[] = {
        {"futurelevel01", 2},
        {"DebugDesert", 5},
        {"DESERTLEVEL05", 10},
        {"sealevel01", 12},
        {"cavelevel03", 20},
        {"snowlevel05", 28},
        {"mountainlevel05", 34},
        {"dailydesertlevel01", 35},
        {"dailymountainlevel01", 39},
        {"desertlevel06", 0},
        {"", 0},
    };
    for (const auto& [id, number] : cases) {
        EXPECT_EQ(static_cast<int>(Telemetry::levelFromId(id)), number) << id;
    }
}

class TelemetryBooterTest : public ComponentTest {
protected:
    Telemetry& booter = make<Telemetry>();
    FakePerformanceTuner& tuner = testPlatform.performanceTuner;
    const Telemetry::Annotation menu{.level = Telemetry::Level::Invalid,
                                     .gameplayType = Telemetry::Gameplay::Menu};
};

TEST_F(TelemetryBooterTest, RecordingsShareTheOpenGroupAndAPauseFlushesWithoutEndingThem) {
    booter.StartRecordingLoadingTime({.state = LoadingState::FirstRun}, menu);
    booter.StartRecordingLoadingTime({.state = LoadingState::ColdStart}, menu);
    runningEngine.setPaused(true);
    runningEngine.setPaused(false);
    booter.StopRecordingLoadingTime();
    booter.StopRecordingLoadingTime();

    // Groups and recordings share one count of handles: the group takes 1, the recordings 2 and 3.
    // The second start opens no group of its own, and the pause and return add a single flush.
    EXPECT_THAT(tuner.calls, ElementsAre("start", "group 1 InterLevel level=0 gameplayType=0",
                                         "recording 2 FirstRun level=0 gameplayType=3",
                                         "recording 3 ColdStart level=0 gameplayType=3", "flush",
                                         "stop recording 3", "stop group 1"));
}

/// A run of the desert's first level, with the telemetry in a fake that notes every call.
class RunTelemetryTest : public RunTest {
protected:
    RunTelemetryTest() { options.platform.performanceTuner = &tuner; }
    // The game is held by the base class and would outlive the tuner declared here, to which it
    // has a pointer, so it is ended first.
    ~RunTelemetryTest() override { game.reset(); }

    std::string annotation() const { return FakePerformanceTuner::text(tuner.current); }

    FakePerformanceTuner tuner;
};

TEST_F(RunTelemetryTest, TheBootIsTimedFromTheAgeGateAndTheRunTagsWhatThePlayerDoes) {
    // Other calls may lie between these, and their order isn't checked.
    EXPECT_THAT(tuner.calls, IsSupersetOf({"group 1 InterLevel level=0 gameplayType=0",
                                           "recording 2 FirstRun level=0 gameplayType=3", "stop recording 2",
                                           "stop group 1"}));
    // Level 6 is the desert's first. The type is 1 while running, 2 while the run is paused and 3
    // in the menu.
    EXPECT_EQ(annotation(), "level=6 gameplayType=1");

    run().SetPause(true, false, false);
    EXPECT_EQ(annotation(), "level=6 gameplayType=2");
    run().SetPause(false, false, false);
    EXPECT_EQ(annotation(), "level=6 gameplayType=1");

    // Pausing the engine, unlike pausing the run, flushes.
    game->engine().setPaused(true);
    EXPECT_EQ(tuner.calls.back(), "flush");
    game->engine().setPaused(false);

    run().SilentKillGame(true);
    EXPECT_EQ(annotation(), "level=0 gameplayType=3");
}

class TelemetryFileTest : public BootedGameTest {};

TEST_F(TelemetryFileTest, TheBootsLoadingTimeIsALineOfTheDataFolder) {
    boot();
    // The expected text stops before the milliseconds, which differ from run to run.
    EXPECT_THAT(data.read("telemetry.jsonl"),
                HasSubstr(R"({"record":"loading time","handle":2,"group":1,"loadingState":"FirstRun",)"
                          R"("annotation":{"level":0,"gameplayType":3},"milliseconds":)"));
}

} // namespace
