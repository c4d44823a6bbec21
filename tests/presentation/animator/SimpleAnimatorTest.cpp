/*
 * Drives animators over small spawned scenes and checks the pose, the callbacks and the pictures
 * they produce. An animator keeps a time that a play advances frame by frame or that a test sets
 * directly, and the animation kinds beside it on the same object turn that time into positions,
 * scales, frames or triggers. Tests of a pose mostly jump to a time, while tests of completion,
 * looping and triggers step through real frames.
 */
#include "presentation/animator/SimpleAnimator.h"

#include "core/notifications/NotificationServer.h"
#include "engine/render/VectorImage.h"
#include "presentation/animator/kinds/FrameKinds.h"
#include "presentation/animator/kinds/TriggerKinds.h"
#include "support/ComponentTest.h"

namespace {

using engine::Object;
using engine::Vec3;

class SimpleAnimatorTest : public ComponentTest {
protected:
    /// An animator of one second on an object at (1, 2), with two markers to move between.
    SimpleAnimator& animate(std::string_view kinds, std::string_view settings = "") {
        // The first gap takes the settings, as attributes of the animator, and the second the
        // kinds, as components next to it on Mover. Every call spawns a new scene, so Mover starts
        // at (1, 2) again.
        const std::string xml = fmt::format(R"(
            <Object>
              <Object name="From" position="10 0"/>
              <Object name="To" position="20 10"/>
              <Object name="Mover" position="1 2"><SimpleAnimator {}/>{}</Object>
            </Object>)",
                                            settings, kinds);
        return *spawn(xml).findInChildren<SimpleAnimator>();
    }
};

TEST_F(SimpleAnimatorTest, OnlyTheLatestPlayCompletesAndItEndsOnTheLastPose) {
    SimpleAnimator& animator = animate(
        R"(<SimpleAnimationPosition targetTransform="." xOffset="linear 0:0 1:8"/>)", R"(forwardSpeed="2")");
    std::string completed;
    animator.goForward([&] { completed += "dropped"; });
    stepSeconds(0.25);
    // Starts over from the front: at double speed the play needs 0.5 s, so it is unfinished after
    // 0.45 s and done after 0.55 s. Had it gone on from the first play, it would have ended after
    // 0.25 s. The earlier callback is never called.
    animator.goForward([&] {
        // Reads 8 exactly, so the last pose is in place before the callback runs. It is also safe
        // to start the way back from in here, which takes a full second at normal speed.
        completed += fmt::format("forward to {}", animator.object().position().x);
        animator.goReverse([&] { completed += ", back"; });
    });
    stepSeconds(0.45);
    EXPECT_EQ(completed, "");
    stepSeconds(0.1);
    EXPECT_EQ(completed, "forward to 8");
    stepSeconds(1.1);
    EXPECT_EQ(completed, "forward to 8, back");
    EXPECT_TRUE(animator.isAtFront());
    // The curve sets x outright instead of adding to the starting 1, and y is left alone.
    EXPECT_THAT(animator.object().position(), IsAt(Vec3(0, 2, 0)));
}

TEST_F(SimpleAnimatorTest, ALoopWrapsToJustBeforeItsFrontAndThePauseHoldsIt) {
    SimpleAnimator& animator = animate("<SimpleAnimatorPlayOnEnable/><SimpleAnimatorPauseListener/>",
                                       R"(loops="true" duration="0.04")");
    stepFrames(3);
    // Three frames of 1/60 s make 0.05, which is 0.01 past the end, and the loop resumes that far
    // before the front.
    EXPECT_NEAR(animator.theTime, -0.01, 1e-5);
    NotificationServer::postNotification("PauseGame");
    stepFrames(5);
    EXPECT_NEAR(animator.theTime, -0.01, 1e-5);
    NotificationServer::postNotification("UnPauseGame");
    stepFrames(2);
    // Two frames on from -0.01, so none of the five paused frames was made up for.
    EXPECT_NEAR(animator.theTime, 0.0233, 1e-4);
}

TEST_F(SimpleAnimatorTest, EachMovingKindPlacesItsTargetHalfwayThrough) {
    struct Case {
        const char* kind;
        bool forward;
        Vec3 position;
    };
    // In the adjusting case the y curve stays at 9 and moves nothing. The XY case gives x = 4,
    // half of 8 counted from zero and not from the object's own 1, while the second curve already
    // has y at 8. A time offset of 0.25 leaves a quarter of the way, (12.5, 2.5). Scrolling moves
    // the container by half of the 10 units between From and To, so y goes from 2 to 7.
    const std::vector<Case> cases{
        {R"(<SimpleAnimationPositionRelative getMyTransform="true" yOffset="0:0 1:4"/>)", true, {1, 4, 0}},
        {R"(<SimpleAnimationAdjustPosition getMyTransform="true" xOffset="0:0 1:4" yOffset="0:9"/>)",
         true,
         {3, 2, 0}},
        {R"(<SimpleAnimationMoveToPosition targetTransform="." startPoint="From" endPoint="To"
                                           movementCurve="0:0 0.5:1.2 1:1"/>)",
         true,
         {22, 12, 0}},
        {R"(<SimpleAnimationMoveToPosition targetTransform="." startPoint="From" endPoint="To"
                                           movementCurve="0:0 0.5:1.2 1:1"/>)",
         false,
         {15, 5, 0}},
        {R"(<SimpleAnimationMoveToWorldPosition targetTransform="." endPoint="8 8" playsReverse="false"/>)",
         false,
         {1, 2, 0}},
        {R"(<SimpleAnimationMoveToWorldPositionXY targetTransform="." endPoint="8 8" movementCurve="0:0 1:1"
                                                  additionalAxisCurve="0:0 0.5:1"/>)",
         true,
         {4, 8, 0}},
        {R"(<SimpleAnimationMoveToPositionWithCurveType targetTransform="." startPoint="From" endPoint="To"
                                           forwardMovementCurve="linear" timeOffset="0.25"/>)",
         true,
         {12.5f, 2.5f, 0}},
        {R"(<SimpleAnimationMoveCharacter characterTransform="." startTransform="From" endTransform="To"
                                          movementCurve="0:0 1:1" yOffsetCurve="0:0 0.5:3 1:0"/>)",
         true,
         {15, 8, 0}},
        {R"(<SimpleAnimationScrollToCenter scrollContainer="." objectToPutInCenter="From" centerPoint="To"
                                           movementCurve="0:0 1:1"/>)",
         true,
         {1, 7, 0}},
    };
    for (const Case& each : cases) {
        SimpleAnimator& animator = animate(each.kind);
        // Has to come before the move, since the direction decides which curve applies and whether
        // the kind plays at all.
        animator.setDirection(each.forward);
        animator.moveToTime(0.5f);
        EXPECT_THAT(animator.object().position(), IsAt(each.position)) << each.kind;
    }
}

TEST_F(SimpleAnimatorTest, AShakeStaysAroundWhereItsObjectStood) {
    SimpleAnimator& animator = animate(R"(<SimpleAnimationShake magnitude="0.1"/>)");
    // Each play is cut short by the next. If one took the shaken position as its centre, the
    // offsets would add up and leave the 0.1 circle.
    for (int play = 0; play < 20; ++play) {
        animator.playForward();
        stepFrames(2);
        EXPECT_LE(glm::distance(animator.object().position(), Vec3(1, 2, 0)), 0.1f);
    }
}

TEST_F(SimpleAnimatorTest, AnEvenScaleDoesNotCompoundFromFrameToFrame) {
    const Object& object =
        spawn(R"(<Object scale="3"><Simple2DAnimator targetTransform="." scaleAll="0:2 2:2"/></Object>)");
    stepFrames(10);
    EXPECT_TRUE(object.isActive());
    // Twice the original 3. Multiplying the current scale instead would double it again in each of
    // the ten frames.
    EXPECT_THAT(object.localScale(), IsAt(Vec3(6)));
}

TEST_F(SimpleAnimatorTest, ABoingHidesItsTargetAsItShrinksAway) {
    SimpleAnimator& animator =
        animate(R"(<SimpleAnimationBoing targetTransform="To" scaleAllReverse="0:0 1:1"/>)");
    const Object& target = *animator.object().parent()->findChild("To");
    animator.go(false);
    stepSeconds(0.5);
    // Halfway through the shrinking the target must still show; it is hidden only once the play is
    // over.
    EXPECT_TRUE(target.isActive());
    stepSeconds(0.6);
    EXPECT_FALSE(target.isActive());
}

TEST_F(SimpleAnimatorTest, ATriggerFiresOnceForEachCrossingInItsDirection) {
    // At speed 7 a frame covers about 0.117, so 0.99 is crossed in the very frame that reaches the
    // end. Each way also passes the other trigger's time, which must not fire.
    SimpleAnimator& animator = animate(
        R"(<SimpleAnimationAction forwardTrigger="0.99" reverseTrigger="0.51" triggerReverse="true"/>)",
        R"(CollectAllChildrenAnimations="true" forwardSpeed="7")");
    std::string fired;
    auto& trigger = *animator.object().get<SimpleAnimationAction>();
    trigger.forwardAction = [&] { fired += 'f'; };
    trigger.reverseAction = [&] { fired += 'r'; };
    animator.go(true);
    stepSeconds(1.1);
    animator.go(false);
    stepSeconds(1.1);
    EXPECT_EQ(fired, "fr");
}

TEST_F(SimpleAnimatorTest, FramesShareThePlayByWeight) {
    SimpleAnimator& animator = animate(R"(
        <VectorImage/>
        <SimpleAnimationSVGFrames targetSVGRenderer="." targetOffsetControl="To">
          <svgFrames>
            <Frame frame="Art/Pickups/crystal"/>
            <Frame frame="Art/Pickups/star" targetOffset="0 7"/>
            <Frame frame="Art/Pickups/ticket" weight="2"/>
          </svgFrames>
        </SimpleAnimationSVGFrames>)");
    // Jumps to a time and names the picture then shown. The weights 1, 1 and 2 split the play at
    // 0.25 and 0.5, and a boundary belongs to the frame that begins there.
    const auto shownAt = [&](float time) {
        animator.moveToTime(time);
        return animator.object().get<engine::VectorImage>()->art().name();
    };
    EXPECT_EQ(shownAt(0.24f), "crystal");
    EXPECT_EQ(shownAt(0.25f), "star");
    EXPECT_EQ(animator.object().parent()->findChild("To")->position().y, 7);
    EXPECT_EQ(shownAt(0.6f), "ticket");
    EXPECT_EQ(shownAt(1), "ticket");
    // There are three entries but four shares, and the ticket's weight of 2 covers indices 2 and
    // 3.
    EXPECT_EQ(animator.object().get<SimpleAnimationSVGFrames>()->GetSVGFrameByIndex(3).name(), "ticket");
}

TEST_F(SimpleAnimatorTest, SpriteFramesPutEachFramesMaskOnTheirRendererWhenAPlayReachesIt) {
    SimpleAnimator& animator = animate(R"(
        <VectorImage/>
        <SimpleAnimationSpriteFrames targetSpriteRenderer=".">
          <spriteFrames>
            <Frame frame="Art/Pickups/crystal"/>
            <Frame frame="Art/Pickups/star"/>
          </spriteFrames>
          <maskFrames>Art/Effects/glow, Art/Effects/spark</maskFrames>
        </SimpleAnimationSpriteFrames>)");
    auto& image = *animator.object().get<engine::VectorImage>();
    animator.moveToTime(0.25f);
    // Still inside the first frame, so the play has not reached a new one and no mask is set.
    EXPECT_FALSE(image.shading().mask);
    animator.moveToTime(0.75f);
    EXPECT_EQ(image.shading().mask.name(), "spark");
    animator.moveToFront();
    EXPECT_EQ(image.shading().mask.name(), "glow");
    // The end shows the last sprite but is no frame reached, so its mask stays where it was.
    animator.moveToEnd();
    EXPECT_EQ(image.art().name(), "star");
    EXPECT_EQ(image.shading().mask.name(), "glow");
}

} // namespace
