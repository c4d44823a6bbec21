/*
 * Steps frames by hand and counts what the animation helper's lerps and deferred actions have done
 * after each step. Progress values gather in a list and completions in a counter, both filled by
 * callbacks of the fixture that the tests hand to the helper. The expected numbers depend on the
 * length of a stepped frame, a sixtieth of a second.
 */
#include "core/animation/AnimationHelper.h"

#include "support/ComponentTest.h"

#include <thread>

using testing::ElementsAre;
using testing::FloatNear;

namespace {

struct Host : engine::Component {};

struct AnimationHelperTest : ComponentTest {
    Host& host = make<Host>();
    std::vector<float> values;
    int completions = 0;
    const AnimationHelper::Progress record = [this](float value) { values.push_back(value); };
    const engine::Action complete = [this] { ++completions; };
};

TEST_F(AnimationHelperTest, EveryNamedCurveRunsFromZeroToOne) {
    for (int type = 0; type < 16; ++type) {
        const engine::Curve& curve = AnimationHelper::instance()->curveWithType(AnimationCurveType{type});
        EXPECT_THAT((std::array{curve(0), curve(1)}), ElementsAre(0, 1)) << type;
    }
}

TEST_F(AnimationHelperTest, ALerpStartsInsideTheCallAndCompletesAFrameAfterItsEnd) {
    // A frame of 1/60 s is 0.667 of 0.025 s, and the second frame would reach 1.33, which is cut
    // to 1. The completion waits for the third frame.
    AnimationHelper::lerpMe(host, 0.025f, AnimationHelper::instance()->linear, record, complete);
    stepFrames(2);
    EXPECT_THAT(values, ElementsAre(0, FloatNear(0.667f, 0.001f), 1));
    EXPECT_EQ(completions, 0);
    stepFrames(1);
    EXPECT_EQ(completions, 1);

    // With no duration there is nothing to wait for, so the completion runs inside the call.
    AnimationHelper::lerpMe(0, record, complete);
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationHelperTest, TheHelperStandsInForADisabledHostUntilThatIsDestroyed) {
    host.setEnabled(false);
    AnimationHelper::lerpMe(host, 1, record, complete);
    host.object().setActive(false);
    stepFrames(2);
    host.object().destroyNow();
    stepSeconds(2);
    // One value comes from the call itself and two from the frames before the host is destroyed.
    // The lerp then ends without its completion.
    EXPECT_EQ(values.size(), 3);
    EXPECT_EQ(completions, 0);
}

TEST_F(AnimationHelperTest, DeferredActionsWaitAndEndWithTheirHost) {
    AnimationHelper::playAfterFrames(host, 0, complete);
    AnimationHelper::playAfterDelay(host, 0.001f, complete);
    AnimationHelper::playAfterFrames(host, 3, complete);
    // Its condition turns false when the action after three frames raises the count to 3, so this
    // one brings it to 4.
    AnimationHelper::playWhenFalse(host, [this] { return completions < 3; }, complete);
    AnimationHelper::playAfterDelay(host, 1, complete);
    stepFrames(2);
    EXPECT_EQ(completions, 2);
    stepFrames(2);
    EXPECT_EQ(completions, 4);

    // The action with the delay of one second is still waiting here and is dropped with its host.
    // An inactive host also takes no new action, which the empty result of playOnNextFrame tells
    // the caller.
    host.object().setActive(false);
    EXPECT_FALSE(AnimationHelper::playOnNextFrame(host, complete));
    stepSeconds(2);
    EXPECT_EQ(completions, 4);
}

TEST_F(AnimationHelperTest, ActionsFromAnotherThreadRunTenAFrame) {
    std::thread([this] {
        for (int action = 0; action < 25; ++action) {
            AnimationHelper::executeOnMainThread(complete);
        }
    }).join();
    // The thread is joined before the first frame, so all 25 actions are queued by then and leave
    // in batches of 10, 10 and 5.
    for (const int expected : {10, 20, 25}) {
        stepFrames(1);
        EXPECT_EQ(completions, expected);
    }
}

} // namespace
