/*
 * Schedules actions through PLSR's timing helpers, steps the engine's clock by hand and compares
 * the letters the actions leave in calls. The order of the letters is therefore the order of
 * execution. Nothing scheduled can run until a step is taken, except where a helper acts at once
 * because its condition already holds.
 */
#include "support/EngineTest.h"
#include "ui_framework/PLSR.h"

namespace {

struct SequencerTest : EngineTest {
    engine::Action note(char letter) {
        return [this, letter] { calls += letter; };
    }

    std::string calls;
    bool flag = false;
    const std::function<bool()> flagIsUp = [this] { return flag; };
};

TEST_F(SequencerTest, OnlyRealTimeSchedulesRunWhileGameTimeStandsStill) {
    engine::time::setScale(0);
    PLSR::DoIn(0, note('0'));
    PLSR::DoIn(0.5f, note('r'), 0.5f);
    PLSR::DoIn(1, note('g'), 0, false);
    PLSR::DoWhen(flagIsUp, note('w'));
    PLSR::DoWhenever(flagIsUp, note('e'));
    PLSR::DoLoop(1, 1, note('l'));
    // Even a delay of 0 waits for the first step.
    EXPECT_EQ(calls, "");

    flag = true;
    stepSeconds(2);
    EXPECT_EQ(calls, "0er");
    engine::time::setScale(1);
    stepSeconds(2);
    EXPECT_EQ(calls, "0erwgl");
}

TEST_F(SequencerTest, ConditionsThatHoldAlreadyNeedNoSchedule) {
    flag = true;
    EXPECT_FALSE(PLSR::DoWhen(flagIsUp, note('w')));
    // The end condition already holds, so u is never noted, whereas DoWhen and DoAfterFrames run
    // their actions on the spot. All three return an empty tween.
    EXPECT_FALSE(PLSR::DoUntil(flagIsUp, note('u')));
    EXPECT_FALSE(PLSR::DoAfterFrames(0, note('f')));
    EXPECT_EQ(calls, "wf");
}

TEST_F(SequencerTest, UntilIncludesItsLastFrameAndWheneverFollowsRisingEdges) {
    PLSR::DoUntil(flagIsUp, note('u'));
    PLSR::DoWhenever(flagIsUp, note('e'));
    for (const bool value : {false, false, true, true, false, true}) {
        flag = value;
        stepFrames(1);
    }
    // Until notes u on frames 1, 2 and 3, the last being the one where the flag rises. Whenever
    // notes e on frames 3 and 6, not on frame 4, where the flag merely stays up.
    EXPECT_EQ(calls, "uuuee");
}

TEST_F(SequencerTest, WhileRestsUntilUnlockedAndLeavesItsLockerAloneOnceEnded) {
    flag = true;
    const engine::Tween watcher = PLSR::DoWhile([] { return true; }, note('c'), 1,
                                                [this] {
                                                    // Leaves a trace if the locker is asked after the
                                                    // kill below, which would turn "cc!" into "cc!?".
                                                    calls += calls.ends_with('!') ? "?" : "";
                                                    return flag;
                                                });
    stepSeconds(3);
    flag = false;
    stepSeconds(0.9);
    EXPECT_EQ(calls, "c");
    flag = true;
    // Raising the flag again does not hold back the second c, due one second after the first.
    stepSeconds(0.2);
    EXPECT_EQ(calls, "cc");

    watcher.kill();
    calls += '!';
    stepSeconds(2);
    EXPECT_EQ(calls, "cc!");
}

TEST_F(SequencerTest, TimedSchedulesKeepTheirPace) {
    PLSR::DoEveryIntervalFor(2.5f, 1, note('i'));
    // The null step still takes its half second, so a falls at 0.5 and b at 1.5, between the i of
    // second 1 and that of second 2.
    PLSR::DoChained({{0.5f, note('a')}, {0.5f, nullptr}, {0.5f, note('b')}});
    PLSR::DoAfterFrames(2, note('f'));
    PLSR::DoRandomly(2.2f, 2.4f, note('r'), 4);
    stepSeconds(8);
    EXPECT_EQ(calls, "aibifri");
}

TEST_F(SequencerTest, RetriesEndWithOneSuccessOrOneFailure) {
    for (const auto& [goodAttempt, expected] : {std::pair{2, "ttS"}, {3, "tttS"}, {4, "tttF"}}) {
        calls.clear();
        // The length of calls is the number of the attempt, which is why it is cleared for each
        // case. Success on attempt 3 still counts; needing a fourth ends in F.
        PLSR::DoRetries([&] { return std::ssize(calls += 't') == goodAttempt; }, 3, 1, note('S'), note('F'));
        stepSeconds(4);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(SequencerTest, AskingDuringACooldownDoesNotExtendIt) {
    EXPECT_FALSE(PLSR::IsOnCooldown(1, "hop"));
    stepSeconds(0.9);
    // If this question restarted the cooldown, a would be refused 0.1 seconds later. Running a
    // starts a new one, which drops b.
    EXPECT_TRUE(PLSR::IsOnCooldown(1, "hop"));
    stepSeconds(0.1);
    PLSR::DoActionWithCooldown(note('a'), 1, "hop");
    PLSR::DoActionWithCooldown(note('b'), 1, "hop");
    EXPECT_EQ(calls, "a");
}

} // namespace
