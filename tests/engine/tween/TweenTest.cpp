/*
 * Advances the engine by exact amounts of time and checks when tweens change a value and in which
 * order their callbacks fire. Callbacks append letters to `heard`, so one string shows both order
 * and count, while slide animates the shared `value` at a steady rate that can be computed by
 * hand. Nothing runs until the engine is stepped. The last test samples the easing curves
 * directly, without an engine.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    Action note(char letter) {
        return [this, letter] { heard += letter; };
    }

    Tween slide(float end, double seconds) {
        return tween::to([this] { return value; }, [this](float next) { value = next; }, end, seconds)
            .ease(Ease::Linear);
    }

    std::string heard;
    float value = 0;
};

TEST_F(TweenTest, NothingFiresInsideTheCallAndTimersDueTogetherKeepTheirOrder) {
    tween::sequence().call(note('a')).call(note('b')).onComplete(note('c'));
    // The inner timer is created while the frame's timers run, so it waits for the next frame even
    // with no delay.
    tween::after(0, [this] { tween::after(0, note('e')); });
    // The smallest positive delay is due in the same frame as 0, so creation order decides.
    tween::after(std::numeric_limits<float>::denorm_min(), note('d'));
    EXPECT_EQ(heard, "");
    stepFrames(1);
    EXPECT_EQ(heard, "abcd");
    stepFrames(1);
    EXPECT_EQ(heard, "abcde");
}

TEST_F(TweenTest, ALongFrameRunsEveryCallbackItCrossed) {
    // Its callbacks fall at 1, 2 and 3 seconds. With the delay, a step of 2.6 reaches 2.1 and
    // crosses two of them.
    const Tween inner = tween::sequence().interval(1).call(note('x')).loops(3);
    tween::sequence().append(inner).call(note('!')).delay(0.5).realTime();
    // An endless loop of no length has to be held to one round per frame, or a step would not end.
    tween::timer(0).loops(Tween::endless).onLoop(note('.'));
    runningEngine.step(2.6);
    EXPECT_EQ(heard, "xx.");
    runningEngine.step(100);
    EXPECT_EQ(heard, "xx.x!.");
}

TEST_F(TweenTest, OnlyRealTimeRunsAtTimeScaleZeroAndPartsFollowTheirSequence) {
    time::setScale(0);
    tween::timer(tween::forever).onUpdate(note('u'));
    // Being part of a sequence overrides the part's own realTime, so 'n' stays silent along with
    // its sequence.
    tween::sequence().append(tween::after(0.1, note('n')).realTime());
    tween::after(0.1, note('r')).realTime();
    stepFrames(5);
    EXPECT_EQ(heard, "");
    stepFrames(20);
    EXPECT_EQ(heard, "r");
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUpAfterOneDelay) {
    for (const auto& [kind, during, atEnd] :
         {std::tuple{Loop::Restart, 3.0f, 6.0f}, std::tuple{Loop::Yoyo, 5.0f, 2.0f},
          std::tuple{Loop::Incremental, 7.0f, 10.0f}}) {
        const Tween tween = slide(6, 1).delay(0.5).loops(2, kind);
        value = 2; // The start is read when the delay ends.
        stepSeconds(1.75);
        // After the delay and one whole loop, 0.25 of the second loop has run. From 2 to 6 that is
        // 1 of 4: Restart gives 2 + 1, Yoyo 6 - 1 and Incremental 6 + 1.
        EXPECT_NEAR(value, during, 1e-4);
        stepSeconds(0.75);
        EXPECT_EQ(value, atEnd);
        EXPECT_FALSE(tween.isActive());
    }
}

TEST_F(TweenTest, ASequenceLaysOutItsPartsAndCanRunThemBackwards) {
    tween::sequence()
        .append(slide(10, 1))
        .join(tween::after(0.5, note('j')))
        .append(slide(30, 1))
        .callAt(0.25, note('i'))
        .loops(3, Loop::Yoyo);
    // One pass lasts 2 seconds, since the joined timer runs beside the first slide. Four steps go
    // up, four come back and four go up again.
    for (const float expected : {5, 10, 20, 30, 20, 10, 5, 0, 5, 10, 20, 30}) {
        stepSeconds(0.5);
        EXPECT_NEAR(value, expected, 1e-3);
    }
    // Three passes but two pairs of letters: the callbacks do not fire on the way back.
    EXPECT_EQ(heard, "ijij");
}

TEST_F(TweenTest, KillingCompletingAndPausingWorkFromInsideCallbacks) {
    const Sequence killed = tween::sequence();
    // The handle is captured by copy and still controls the same sequence. Killing skips both the
    // later callback and onComplete.
    killed.call([killed] { killed.kill(); }).call(note('x')).onComplete(note('x'));
    const Sequence completed = tween::sequence();
    // Completing skips the later callback as well, but moves the slide to its end value of 4 and
    // runs onComplete.
    completed.call([completed] { completed.complete(); })
        .call(note('x'))
        .append(slide(4, 9))
        .onComplete(note('c'));
    const Tween paused = tween::timer(tween::forever);
    paused.onUpdate([&] {
        heard += 'p';
        // One update before the pause and one after resume() make the two p's.
        paused.pause();
    });
    stepFrames(3);
    paused.resume();
    stepFrames(3);
    EXPECT_EQ(heard, "cpp");
    EXPECT_EQ(value, 4);
}

TEST_F(TweenTest, ATweenRunsOnAnInactiveTargetAndMayDestroyIt) {
    const Ref<Object> object = Object::create("Target");
    object->setActive(false);
    const Tween move =
        tween::move(*object, {8, 0, 0}, 4).speedBased().ease(Ease::Linear).onComplete(note('x'));
    move.onUpdate([&] {
        value = object->position().x;
        if (value > 3.99f) {
            object->destroyNow();
        }
    });
    // The scaling loses its target midway, yet the sequence goes on to its callback.
    tween::sequence().append(tween::scale(*object, Vec3(2), 2)).call(note('s'));
    stepSeconds(3);
    EXPECT_NEAR(value, 4, 1e-3);
    EXPECT_EQ(heard, "s");
}

TEST_F(TweenTest, AnExceptionIsLoggedAndTheRestGoOn) {
    tween::sequence().call([] { throw std::runtime_error("broken"); }).call(note('a'));
    // Three frames pass but a single "setter" error is expected, so a tween whose setter throws
    // does not run on.
    tween::value(0.0f, 1.0f, 1, [](float) { throw std::runtime_error("setter"); });
    stepFrames(3);
    EXPECT_EQ(heard, "a");
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("setter")));
}

TEST_F(TweenTest, TurnsPunchesAndPathsPassWhereTheyShould) {
    Object& object = spawn(R"(<Object angle="350"/>)");
    tween::rotateLocal(object, {0, 0, 10}, 1).ease(Ease::Linear);
    tween::punchScale(object, {.push = Vec3(0.5f), .vibrato = 1}, 1);
    tween::moveAlong(object, {{1, 1, 0}, {2, 0, 0}}, 1).ease(Ease::Linear);
    stepSeconds(0.5);
    // From 350 to 10 the turn takes the short way through 360, so the halfway point is 0 and not
    // 180.
    EXPECT_THAT(object.localRotation(), IsAt(Vec3(0)));
    EXPECT_THAT(object.localScale(), IsAt(Vec3(1.5f)));
    // Both legs of the path are equally long, so half the time ends at the corner.
    EXPECT_THAT(object.position(), IsAt(Vec3(1, 1, 0)));
    stepSeconds(0.5);
    EXPECT_EQ(object.localScale(), Vec3(1));
    EXPECT_EQ(object.position(), Vec3(2, 0, 0));
}

TEST(Ease, EveryEaseIsContinuousFromZeroToOne) {
    // Relies on the enumerators being consecutive with InOutBounce as the last one tested.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            // A change of up to 0.03 in a thousandth of the time allows for steep curves but
            // catches a jump.
            ASSERT_NEAR(eased(ease, step / 1000.0f), eased(ease, (step + 1) / 1000.0f), 0.03)
                << enumName(ease);
        }
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(eased(Ease::OutBack, 0.7f), 1);
}

} // namespace
