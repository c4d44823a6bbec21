/*
 * Checks that the pacer hands out sixty steps a second whatever the display does, and how it
 * treats lost time. Nothing here really sleeps: the manual clock moves only when a test, a
 * simulated display or the pacer's own sleep function advances it, so a minute of play is computed
 * at once and gives the same result on each run.
 */
#include "app/FramePacer.h"

#include "platform/time/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

class FramePacerTest : public testing::Test {
protected:
    /// Plays for a minute on a display that makes each frame wait for its next refresh (0: no waiting), and
    /// answers how many frames had each count of steps.
    std::map<int, int> playAMinute(double refreshRate) {
        std::map<int, int> frames;
        const double end = now() + 60;
        for (int frame = 0; now() < end; ++frame) {
            ++frames[pacer.waitForFrame().steps];
            clock.advanceSeconds(0.003);
            // Waits until the next multiple of the refresh period, then adds a lateness that
            // cycles through 0, 0.8, 1.6, 0.4 and 1.2 ms.
            if (refreshRate > 0) {
                const double jitter = 0.0004 * (frame * 7 % 5);
                clock.advanceSeconds(std::ceil(now() * refreshRate) / refreshRate - now() + jitter);
            }
        }
        return frames;
    }

    double now() const { return clock.monotonic().totalSeconds(); }

    // Must stay declared before `pacer`, which is built with a reference to it.
    platform::ManualClock clock;
    // Real sleeps end late.
    FramePacer pacer{clock,
                     [this](platform::TimeSpan span) { clock.advanceSeconds(span.totalSeconds() + 0.0005); }};
};

TEST_F(FramePacerTest, StepsSixtyTimesASecondAndEvenlyOnEveryDisplay) {
    struct Case {
        double refreshRate;
        int usualSteps;
        int mostUnusualFrames;
    };
    // The last number is the slack for frames with another step count. At 50 Hz a minute has 3000
    // frames for 3600 steps, so about 600 of them must take two.
    for (const Case& display : {Case{0, 1, 0},
                                {60, 1, 1},
                                {59.94, 1, 5},
                                {60.05, 1, 1},
                                {75, 1, 1},
                                {144, 1, 1},
                                {30, 2, 3},
                                {50, 1, 601}}) {
        int steps = 0;
        int unusualFrames = 0;
        for (const auto& [stepsInFrame, frames] : playAMinute(display.refreshRate)) {
            steps += stepsInFrame * frames;
            unusualFrames += stepsInFrame == display.usualSteps ? 0 : frames;
        }
        EXPECT_NEAR(steps, 3600, 2) << display.refreshRate << " Hz";
        EXPECT_LE(unusualFrames, display.mostUnusualFrames) << display.refreshRate << " Hz";
    }
}

TEST_F(FramePacerTest, CatchesUpFiveStepsOfAStallButKeepsAllItsRealTime) {
    clock.advanceSeconds(2);
    const FramePacer::Frame frame = pacer.waitForFrame();

    // Two seconds are 120 steps, of which five are run. These share the whole time, 2 / 5 = 0.4 s
    // each, and the next frame is back to one step, so the other 115 are dropped.
    EXPECT_EQ(frame.steps, 5);
    EXPECT_DOUBLE_EQ(frame.realSecondsEach, 0.4);
    EXPECT_EQ(pacer.waitForFrame().steps, 1);
}

TEST_F(FramePacerTest, CatchesUpNothingAfterAPause) {
    clock.advanceSeconds(3600);
    pacer.resume();
    const FramePacer::Frame frame = pacer.waitForFrame();

    EXPECT_EQ(frame.steps, 1);
    EXPECT_DOUBLE_EQ(frame.realSecondsEach, 3600);
    EXPECT_EQ(pacer.waitForFrame().steps, 1);
}

} // namespace
