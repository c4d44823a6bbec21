/*
 * Runs an `Animator` described in XML through stepped time and checks the poses, events and states
 * that come out. `animate` spawns a root with a `Cues` component beside the animator and two
 * children for tracks to act on, and `heard` and `body` look into the root spawned last. `Cues`
 * keeps what the events told it, so a test can compare the order and number of calls as one
 * string.
 */
#include "engine/animation/Animator.h"

#include "engine/render/VectorImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Notes the events that reach it.
struct Cues : Component {
    // These registered names are what the event text in the states calls. `note` appends rather
    // than replaces, so a repeated or misplaced event shows up in `heard`.
    static void describe(Type<Cues>& type) {
        type.method("note", [](Cues& self, std::string_view text) { self.heard += text; });
        type.method("shake", [](Cues& self, float seconds) { self.shaken = seconds; });
        // This destroys the very object whose animator is in the middle of firing events.
        type.method("vanish", [](Cues& self) { self.object().destroyNow(); });
        type.method("hide", [](Cues& self) { self.object().setActive(false); });
    }

    std::string heard;
    float shaken = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The type has to be registered before any XML that mentions `<Cues/>` is spawned.
    AnimatorTest() { registerType<Cues>(); }

    Animator& animate(std::string_view states) {
        // Body starts away from the origin and at scale 2, so a track that overwrote the resting
        // pose instead of building on it would give other numbers.
        root = spawn(fmt::format(R"(<Object><Cues/><Animator>{}</Animator>
            <Object name="Body" position="1 2" scale="2"><VectorImage/></Object>
            <Object name="Glow" active="false"/></Object>)",
                                 states));
        return *root->get<Animator>();
    }

    const std::string& heard() const { return root->get<Cues>()->heard; }
    Object& body() const { return *root->findChild("Body"); }

    Ref<Object> root;
};

TEST_F(AnimatorTest, TracksWorkFromTheRestingPoseAndPutItBack) {
    Animator& animator = animate(R"(
        <State name="Hop">
          <Track object="Body" y="linear 0:0 1:4" angle="linear 0:0 1:90" scale="0.5" scaleX="3"
                 color="0:#000000 1:#FF0000" alpha="0.25"/>
          <Track object="Glow" active="0:0 0.5:1"/>
        </State>
        <State name="Rest"/>)");
    stepSeconds(0.5);
    // Halfway, the curve's 2 is added to the resting y of 2. The scale is 2 * 0.5 = 1, times 3 for
    // x alone, while z keeps its 2.
    EXPECT_THAT(body().localPosition(), IsAt(Vec3(1, 4, 0)));
    EXPECT_THAT(body().localRotation(), IsAt(Vec3(0, 0, 45)));
    EXPECT_THAT(body().localScale(), IsAt(Vec3(3, 1, 2)));
    EXPECT_NEAR(body().get<VectorImage>()->color().r, 0.5, 1e-4);
    EXPECT_EQ(body().get<VectorImage>()->color().a, 0.25);
    EXPECT_TRUE(root->findChild("Glow")->isActive());
    EXPECT_NEAR(animator.normalizedTime(), 0.5, 1e-4);

    // Rest has no tracks, so everything Hop touched must return to its resting value, with no step
    // of time in between.
    animator.play("Rest");
    EXPECT_THAT(body().localPosition(), IsAt(Vec3(1, 2, 0)));
    EXPECT_THAT(body().localScale(), IsAt(Vec3(2)));
    EXPECT_EQ(body().get<VectorImage>()->color(), Color::white());
    EXPECT_FALSE(root->findChild("Glow")->isActive());
}

TEST_F(AnimatorTest, FramesRunInOrderAndTheLastOneStays) {
    animate(R"(<State><Track object="Body" frames="Art/Effects/debris_1..3" fps="10"/></State>)");
    // Three frames at 10 per second are used up after 0.3 seconds; the last two rounds check that
    // the third frame holds.
    for (const char* expected : {"debris_1", "debris_2", "debris_3", "debris_3", "debris_3"}) {
        EXPECT_EQ(body().get<VectorImage>()->art(), Art(std::string("Art/Effects/") + expected));
        stepSeconds(0.1);
    }
}

TEST_F(AnimatorTest, AnInterfaceObjectSwapsArtAndFadesAsAGroup) {
    Object& badge = spawn(R"(<Object><Rect/><Image art="Art/Effects/dot"/><CanvasGroup/>
        <Animator><State art="0:Art/Effects/star" alpha="0.5"/></Animator></Object>)");
    // No time has been stepped, so the first state's pose is already applied on spawning. The
    // alpha goes to the group and leaves the image's own at 1.
    EXPECT_EQ(badge.get<Image>()->art().name(), "star");
    EXPECT_EQ(badge.get<Image>()->alpha(), 1);
    EXPECT_EQ(badge.get<CanvasGroup>()->alpha(), 0.5);

    badge.setActive(false);
    EXPECT_EQ(badge.get<Image>()->art().name(), "dot");
    EXPECT_EQ(badge.get<CanvasGroup>()->alpha(), 1);
}

TEST_F(AnimatorTest, EachEventFiresOncePerCrossingHoweverLongTheFrame) {
    // The three speeds run 20, 5 and 1 frames, which all cover a third of a second of animation.
    // In takes 0.1 of it, leaving 2.33 rounds of Loop. At speed 20 a single frame crosses every
    // event, and they must still fire by time, not as listed, with the end of one round before the
    // start of the next.
    for (const float speed : {1.0f, 4.0f, 20.0f}) {
        Animator& animator = animate(R"x(
            <State name="In" duration="0.1" events="end:note(|)" next="Loop"/>
            <State name="Loop" loop="true" duration="0.1" events="end:note(c); 0:note(a); 0.05:note(b)"/>)x");
        animator.speed = speed;
        stepFrames(static_cast<int>(20 / speed));
        EXPECT_EQ(heard(), "|abcabca") << speed;
        EXPECT_NEAR(animator.normalizedTime(), 2.3333, 1e-3);
    }
}

TEST_F(AnimatorTest, AnEventClimbsToWhoeverAnswersWithItsArgumentTyped) {
    // The animator's own object has no `Cues`, so both calls must find the one on the parent. The
    // 2 arrives as a float and the 7 as text.
    Object& parent = spawn(R"x(<Object><Cues/>
        <Object><Animator><State events="0.1:shake(2); 0.1:note(7)"/></Animator></Object></Object>)x");
    stepSeconds(1);
    EXPECT_EQ(parent.get<Cues>()->shaken, 2);
    EXPECT_EQ(parent.get<Cues>()->heard, "7");
}

TEST_F(AnimatorTest, AnEventMayRestartHideOrDestroyItsAnimator) {
    // Both events are due at the same moment, but the first leaves the state, so `x` must not be
    // heard. The same goes below for an animator that gets hidden.
    animate(R"x(<State events="0.1:play(B); 0.1:note(x)"/><State name="B" events="0.1:note(b)"/>)x");
    stepSeconds(1);
    EXPECT_EQ(heard(), "b");

    animate(R"x(<State loop="true" events="0.1:hide; 0.1:note(x)"/>)x");
    stepSeconds(1);
    EXPECT_EQ(heard(), "");

    animate(R"x(<State loop="true" events="0.1:vanish; 0.1:note(x)"><Track object="Body" x="1"/></State>)x");
    stepSeconds(1);
    // The reference turns false once its object is destroyed, so there is no `heard` left to ask.
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndFlagsGuardTransitions) {
    Animator& animator = animate(R"(
        <State name="Idle"><Go to="Alert" on="Alert" unless="alerted"/><Go to="Move" on="Move"/></State>
        <State name="Alert" duration="0.5" next="Idle"/>
        <State name="Move" duration="0.5" next="Idle"/>
        <State name="Off" duration="1"/>
        <Go to="Off" if="isDisabled"/>)");
    // Both triggers fit a transition out of Idle. The one listed first wins, and the other stays
    // set until a transition uses it.
    animator.setTrigger("Alert");
    animator.setTrigger("Move");
    EXPECT_EQ(animator.pendingState(), "Alert");
    stepSeconds(0.25);
    EXPECT_EQ(animator.currentState(), "Alert");
    // Alert ends 0.25 seconds into this step; Idle then passes straight on to Move through the
    // trigger that was still waiting.
    stepSeconds(0.5);
    EXPECT_EQ(animator.currentState(), "Move");

    // The flag now blocks the way to Alert, so the trigger alone cannot move the animator out of
    // Idle.
    animator.setBool("alerted", true);
    animator.setTrigger("Alert");
    stepSeconds(0.5);
    EXPECT_EQ(animator.currentState(), "Idle");

    // This transition stands outside the states and so applies from Idle too. Off runs for the
    // whole step, half of its one second.
    animator.setBool("isDisabled", true);
    stepSeconds(0.5);
    EXPECT_EQ(animator.currentState(), "Off");
    EXPECT_NEAR(animator.normalizedTime(), 0.5, 1e-4);
}

// Neither state has any length, so following `next` until the frame's time is used up would never
// finish.
TEST_F(AnimatorTest, ARingOfEmptyStatesDoesNotHangTheFrame) {
    Animator& animator = animate(R"(<State name="A" next="B"/><State name="B" next="A"/>)");
    stepFrames(3);
    EXPECT_EQ(animator.currentState(), "B");
}

TEST_F(AnimatorTest, StartsAfreshWhereThePoolPutsIt) {
    Animator& animator = animate(R"(<State name="Idle"/><State name="Rise" y="linear 0:0 1:1"/>)");
    animator.play("Rise");
    animator.setBool("alerted", true);
    stepSeconds(0.5);
    // Deactivating puts the pose back and forgets both the state and the flags, so a reused object
    // shows nothing of its last use.
    root->setActive(false);
    root->setActive(true);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_FALSE(animator.getBool("alerted"));
    EXPECT_THAT(root->localPosition(), IsAt(Vec3(0)));

    root->setActive(false);
    // A position set while inactive becomes the new resting pose, and the state chosen then is the
    // one that starts: 10 + 0.5 on activation.
    root->setLocalPosition({0, 10, 0});
    animator.play("Rise");
    root->setActive(true);
    stepSeconds(0.5);
    EXPECT_THAT(root->localPosition(), IsAt(Vec3(0, 10.5, 0)));
}

TEST_F(AnimatorTest, SharedMachinesAndClipsAreExtendedWithoutBeingChanged) {
    content.write("Rise.xml", R"(<AnimationClip y="linear 0:0 1:1"/>)");
    content.write("Machine.xml",
                  R"(<StateMachine><State name="Up" clip="Rise" loop="true"/></StateMachine>)");
    Object& extended =
        spawn(R"(<Object><Animator machine="Machine"><State name="More"/></Animator></Object>)");
    Object& plain = spawn(R"(<Object><Animator machine="Machine" realTime="true"/></Object>)");
    // At half speed the 1.5 seconds count as 0.75 for the first animator. The one on real time
    // gets all 1.5 and, looping each second, stands at 0.5.
    time::setScale(0.5f);
    stepSeconds(1.5);
    EXPECT_TRUE(extended.get<Animator>()->hasState("More"));
    EXPECT_FALSE(plain.get<Animator>()->hasState("More"));
    EXPECT_THAT(extended.localPosition(), IsAt(Vec3(0, 0.75, 0)));
    EXPECT_THAT(plain.localPosition(), IsAt(Vec3(0, 0.5, 0)));
}

TEST_F(AnimatorTest, ReportsNamesThatLeadNowhere) {
    animate(R"(<State next="Gone" events="0:nobody"><Track object="Tail" x="1"/></State>)");
    stepSeconds(2);
    // The match is exact in number and order, so each bad name must be reported once, however
    // often the state comes up in two seconds.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Gone"), HasSubstr("Tail"), HasSubstr("nobody")));
}

} // namespace
