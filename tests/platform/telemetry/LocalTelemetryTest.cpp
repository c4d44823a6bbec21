/*
 * Runs a telemetry recorder against a clock moved by hand and compares the JSON lines it leaves on
 * disk. Starting a recording or a group hands out a handle and writes nothing; stopping it appends
 * one line with the time elapsed on the clock, and a flush appends its own line. Calls made before
 * start, or with a handle that does not fit, are answered with an error.
 */
#include "platform/telemetry/PerformanceTuner.h"

#include "support/TestPlatform.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using platform::LoadingState;
using platform::TimeSpan;
using platform::TuningError;
using testing::ElementsAre;

class LocalTelemetryTest : public testing::Test {
protected:
    // Reads the file afresh while the recorder is still alive, so a record passes only if it has
    // reached the disk by then.
    std::vector<std::string> lines() const {
        std::istringstream file(device.folder.read("telemetry.jsonl"));
        std::vector<std::string> found;
        for (std::string line; std::getline(file, line);) {
            found.push_back(line);
        }
        return found;
    }

    TestPlatform device;
    // Must stay below device: members are built in order of declaration, and this one takes the
    // clock and folder path from it.
    platform::LocalTelemetry telemetry{device.clock, (device.folder.path() / "telemetry.jsonl").string()};
};

TEST_F(LocalTelemetryTest, WritesEachRecordingAndGroupAsItStopsAndEachFlush) {
    ASSERT_EQ(telemetry.start(), TuningError::Ok);
    const platform::TuningHandle group =
        telemetry.startLoadingGroup({.state = LoadingState::InterLevel}, {{"level", 0}, {"gameplayType", 0}});
    device.clock.advance(TimeSpan::fromMilliseconds(250));
    // Started while the group is open, so its line carries "group":1. The group began 250 ms
    // earlier and stops at the same moment, which gives 1750 ms against 1500.
    const platform::TuningHandle boot = telemetry.startRecordingLoadingTime(
        {.state = LoadingState::FirstRun}, {{"level", 0}, {"gameplayType", 3}});
    device.clock.advance(TimeSpan::fromMilliseconds(1500));
    EXPECT_EQ(telemetry.stopRecordingLoadingTime(boot.handle), TuningError::Ok);
    EXPECT_EQ(telemetry.stopLoadingGroup(group.handle), TuningError::Ok);
    // Outside the group now.
    const platform::TuningHandle level =
        telemetry.startRecordingLoadingTime({.state = LoadingState::InterLevel}, {{"level", 6}});
    // Shows up in the flush line only; the recording already running keeps the annotation it was
    // started with.
    telemetry.setCurrentAnnotation({{"level", 6}, {"gameplayType", 2}});
    EXPECT_EQ(telemetry.flush(), TuningError::Ok);
    device.clock.advance(TimeSpan::fromMilliseconds(40));
    telemetry.stopRecordingLoadingTime(level.handle);

    EXPECT_THAT(
        lines(),
        ElementsAre(
            R"({"record":"loading time","handle":2,"group":1,"loadingState":"FirstRun","annotation":{"level":0,"gameplayType":3},"milliseconds":1500.0})",
            R"({"record":"loading group","handle":1,"loadingState":"InterLevel","annotation":{"level":0,"gameplayType":0},"milliseconds":1750.0})",
            R"({"record":"flush","time":"2027-01-04T10:00:01.75Z","annotation":{"level":6,"gameplayType":2}})",
            R"({"record":"loading time","handle":3,"loadingState":"InterLevel","annotation":{"level":6},"milliseconds":40.0})"));
}

TEST_F(LocalTelemetryTest, AnswersErrorsAndWritesNothingForThem) {
    EXPECT_EQ(telemetry.startRecordingLoadingTime({}, {}).error, TuningError::NotInitialized);
    EXPECT_EQ(telemetry.flush(), TuningError::NotInitialized);
    telemetry.start();
    EXPECT_EQ(telemetry.start(), TuningError::AlreadyInitialized);

    const platform::TuningHandle group = telemetry.startLoadingGroup({}, {});
    // A group's handle is refused as a recording, and the refusal leaves the group open, since it
    // can still be stopped two lines on.
    EXPECT_EQ(telemetry.stopRecordingLoadingTime(group.handle), TuningError::NoSuchHandle);
    EXPECT_EQ(telemetry.stopLoadingGroup(99), TuningError::NoSuchHandle);
    EXPECT_EQ(telemetry.stopLoadingGroup(group.handle), TuningError::Ok);
    EXPECT_EQ(telemetry.stopLoadingGroup(group.handle), TuningError::NoSuchHandle);
    // The one line is the group's, from the single stop that succeeded.
    EXPECT_EQ(lines().size(), 1u);
}

} // namespace
