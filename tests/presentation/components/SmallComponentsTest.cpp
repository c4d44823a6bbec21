/*
 * Tests many small scene components, each in a scene spawned from a few lines of markup. A
 * component is set going by stepping frames, by a notification or by a direct call, and the test
 * then reads the object's transform, colour or material. Components that can only announce
 * something send "Heard", which the fixture counts. Expected values follow from the numbers in the
 * markup, so the two have to be changed together.
 */
#include "core/notifications/NotificationServer.h"
#include "engine/render/Material.h"
#include "engine/render/VectorImage.h"
#include "engine/scene/Rect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "presentation/behaviours/ModelSwapAnimation.h"
#include "presentation/followers/CharacterPositionManager.h"
#include "presentation/followers/InfiniteTransformMover.h"
#include "presentation/glue/FinderTag.h"
#include "presentation/tweens/TweenExtensions.h"
#include "presentation/tweens/TweenerAnimation.h"
#include "support/ComponentTest.h"
#include "ui_framework/PLSR.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

class SmallComponents : public ComponentTest {
protected:
    /// Counts the posts of "Heard", which the templates send with `SendEvent(Heard)`.
    SmallComponents() {
        NotificationServer::addObserver(Object::create("Ear"), "Heard", [this] { ++heard; });
    }

    // Starts at zero for each test, because a fresh fixture is built for every one.
    int heard = 0;
};

TEST_F(SmallComponents, TagsAreFoundExactlyAndOnlyOnActiveObjects) {
    const Object& root = spawn(R"(<Object>
        <Object name="Match"><FinderTag tagForFinder="Main"/></Object>
        <Object><FinderTag tagForFinder="main"/></Object>
        <Object active="false"><FinderTag tagForFinder="Main"/></Object></Object>)");
    spawn(R"(<Object><FinderTag tagForFinder="Main"/></Object>)");
    // The lower-case tag and the inactive object do not count, which leaves Match and the object
    // outside root. The local search below drops the latter too.
    EXPECT_EQ(TagFinder::GetWithFinderTag("Main").size(), 2u);
    EXPECT_THAT(TagFinder::GetLocalTags(root, "Main"), ElementsAre(root.findChild("Match")));
}

TEST_F(SmallComponents, AContactEventObeysItsLimits) {
    spawn(R"(<Object layer="Player"><CircleCollider/></Object>)");
    // A chance of 10 always fires and 0 never does. With "Stay" the event can repeat for as long
    // as the contact lasts, so once="true" cuts it to one, and a cooldown of 2 s allows it at
    // about 0, 2 and 4 s within the five seconds.
    const std::pair<const char*, int> cases[] = {
        {R"(targetLayerMask="Player" chance="10")", 1},
        {R"(targetLayerMask="Enemy" chance="10")", 0},
        {R"(targetLayerMask="Player" chance="0" timing="Stay")", 0},
        {R"(targetLayerMask="Player" chance="9" timing="Stay" once="true")", 1},
        {R"(targetLayerMask="Player" chance="10" timing="Stay" cooldown="2")", 3}};
    for (const auto& [limits, times] : cases) {
        heard = 0;
        // The raw string needs its xml delimiter, because the )" after Heard would otherwise end
        // it.
        Object& trap =
            spawn(fmt::format(R"xml(<Object><CircleCollider/><NotificationPosterEvent/><CollisionEvent>
            <collisionEventInfos><Entry {} eventOnCollision="SendEvent(Heard)"/></collisionEventInfos>
            </CollisionEvent></Object>)xml",
                              limits));
        stepSeconds(5);
        EXPECT_EQ(heard, times) << limits;
        // Removed at once, so that this trap does not add to the count of the next case.
        trap.destroyNow();
    }
}

TEST_F(SmallComponents, AnObserverLeavesTheBusWhenDestroyed) {
    Object& relay =
        spawn(R"xml(<Object><NotificationPosterEvent/><NotificationObserverEvent initOnAwake="true">
        <observerEvents><Entry eventName="Ping" eventToCall="SendEvent(Heard)"/></observerEvents>
        </NotificationObserverEvent></Object>)xml");
    NotificationServer::postNotification("Ping");
    relay.destroyNow();
    stepFrames(1);
    NotificationServer::postNotification("Ping");
    EXPECT_EQ(heard, 1);
}

TEST_F(SmallComponents, AnItemThatOnlyTouchesTheViewportIsNotYetVisible) {
    // The view reaches 50 up from its centre and the item 10 down from its own. At 60 their edges
    // just meet at 50; at 59 they overlap by one unit.
    const Object& view = spawn(R"xml(<Object><Rect size="100"/><ScrollView/><NotificationPosterEvent/>
        <Object name="Item" position="0 60"><Rect size="20"/>
        <RectTransformVisibilityEvent onVisible="SendEvent(Heard)"/></Object></Object>)xml");
    stepFrames(2);
    EXPECT_EQ(heard, 0);
    view.findChild("Item")->rect()->setAnchoredPosition({0, 59});
    stepFrames(3);
    EXPECT_EQ(heard, 1);
}

TEST_F(SmallComponents, TheFieldFadesWithTheGivenOrTheUsualValues) {
    const auto& cover = *spawn(R"(<Object><VectorImage/><AlternateGameFade gameFade="."/></Object>)")
                             .get<engine::VectorImage>();
    PLSR::Send("FadeGameScene");
    stepSeconds(0.5);
    EXPECT_EQ(cover.color(), engine::Color::clear());
    PLSR::Send("FadeGameScene", {2.0f, 0.75f});
    // Checked before any frame has passed: the fade jumps at once to 1 - 0.75 and then takes the
    // given 2 s to reach 0.75.
    EXPECT_EQ(cover.alpha(), 0.25f);
    stepSeconds(2);
    EXPECT_EQ(cover.alpha(), 0.75f);
}

TEST_F(SmallComponents, AJitterKeepsItsTargetsPlaceEvenIfStoppedBeforeItStarted) {
    Object& object = spawn(R"(<Object position="4 5 3"><Vibrate target="."/></Object>)");
    // The stop comes before any start, so the place it restores must already be known, or the
    // object would jump away. Only z is flattened to 0.
    object.send("StopAnimation");
    EXPECT_THAT(object.localPosition(), IsAt(Vec3(4, 5, 0)));

    object.send("StartAnimation");
    stepFrames(10);
    // More than zero shows that it really moves, and the upper limit that it stays near its place.
    EXPECT_THAT(glm::distance(object.localPosition(), Vec3(4, 5, 0)),
                testing::AllOf(testing::Gt(0), testing::Le(0.151f)));
    // Disabling must put the object back by itself, with no stop message and no further frame.
    object.setActive(false);
    EXPECT_THAT(object.localPosition(), IsAt(Vec3(4, 5, 0)));
}

TEST_F(SmallComponents, IdleMotionsFollowTheirSettings) {
    const Object& floaty =
        spawn(R"(<Object position="1 1" angle="10"><VXFloaty randomTweakage="false" speed="1.5708"
        magnitude="0 2 0" rotationSpeed="1.5708" rotationMagnitude="5" enableBaseRoation="true"/></Object>)");
    const Object& spinner = spawn(R"(<Object><VXSpinner speed="120" randomStart="false"/></Object>)");
    const Object& pulse = spawn(
        R"(<Object scale="2"><Pulsate scaleMagnitude="linear 0:1 0.75:4" isLooping="true" relativeScale="true"/></Object>)");
    // 1.5708 is a quarter turn in radians, so after one second the sway is at its peak: y = 1 + 2
    // and angle = 10 + 5. The pulse loops every 0.75 s and is 0.25 s into its second round, where
    // the curve gives 2, times the original scale 2. Its tolerance covers one frame, about 0.13.
    stepSeconds(1);
    EXPECT_THAT(floaty.localPosition(), IsAt(Vec3(1, 3, 0)));
    EXPECT_NEAR(floaty.localRotation().z, 15, 0.01);
    EXPECT_NEAR(spinner.localRotation().z, 120, 0.01);
    EXPECT_NEAR(pulse.localScale().x, 4, 0.15);
}

TEST_F(SmallComponents, ACloudTellsItsMaterialWhereItSetOutAndWhichWayItDrifts) {
    Object& cloud = spawn(R"(<Object position="2 3"><CloudMovementEffects/>
        <Object><VectorImage><material trail="0.5"/></VectorImage></Object></Object>)");
    const engine::Material& material = *cloud.findInChildren<engine::VectorImage>()->material();
    EXPECT_EQ(material.worldOffset, Vec2(2, 3));

    stepFrames(1);
    cloud.setPosition(Vec3(1, 3, 0));
    stepFrames(1);
    // The direction comes from the movement since the last frame. A frame without movement does
    // not keep it but gives (1, 0.5), while the offset stays where the cloud set out.
    EXPECT_EQ(material.travelDir, Vec2(-1, 0));
    stepFrames(1);
    EXPECT_EQ(material.travelDir, Vec2(1, 0.5f));
    EXPECT_EQ(material.worldOffset, Vec2(2, 3));
}

TEST_F(SmallComponents, AFlipBookShowsEachFrameOnceAndAnInterruptedFlashEnds) {
    Object& book =
        spawn(R"(<Object><ModelSwapAnimation modelsToSwap="A, B" fps="10" loops="false" playOnAwake="true"/>
        <Object name="A"><VectorImage/></Object><Object name="B"><VectorImage/></Object></Object>)");
    // Looks first and steps afterwards, so each round sees one frame of 0.1 s. After B nothing is
    // shown, and the fourth round makes sure that it stays so.
    for (const char* expected : {"A", "B", "", ""}) {
        std::string shown;
        for (const auto& frame : book.children()) {
            shown += frame->isActive() ? frame->name() : "";
        }
        EXPECT_EQ(shown, expected);
        stepSeconds(0.1);
    }

    auto& animation = *book.get<ModelSwapAnimation>();
    const auto flash = std::make_shared<engine::Material>();
    animation.flashMaterials(flash, 1);
    // A second flash during the first is ignored. The copy is a separate object, so the comparison
    // below can tell which of them is on the model.
    animation.flashMaterials(flash->copy(), 1);
    EXPECT_EQ(animation.getFirstMaterial(), flash);
    animation.startAnimation();
    stepSeconds(1);
    EXPECT_EQ(animation.getFirstMaterial(), nullptr);
    animation.flashMaterials(flash, 1);
    // The flash has most of its second left, but disabling ends it at once.
    book.setActive(false);
    EXPECT_EQ(animation.getFirstMaterial(), nullptr);
}

TEST_F(SmallComponents, ATweenSetRunsOnRealTimeAndCountsEveryStepInItsLength) {
    Object& object =
        spawn(R"xml(<Object><NotificationPosterEvent/><TweenerAnimationAnimator><tweenerAnimations>
        <Set targetObject="." overAllDelay="0.25" onFinishAnimation="SendEvent(Heard)"><tweens>
          <Step targetPosition="6 0" duration="1" delay="0.5"/>
          <Step tweenType="Scale" targetScale="3" epsilon="true"/>
          <Step tweenType="Rotation" targetRotation="0 0 90" duration="2" enabled="false"/>
        </tweens></Set></tweenerAnimations></TweenerAnimationAnimator></Object>)xml");
    auto& animator = *object.get<TweenerAnimationAnimator>();
    float announced = 0;
    // Must listen before the animation starts, since the length is announced during the call
    // itself.
    animator.tweenerAnimations[0].eventWithTime.listen(
        [&](const engine::Value& seconds) { announced = seconds.as<float>(); });
    // With game time stopped, only tweens that run on real time can still move.
    engine::time::setScale(0);
    animator.DoAnimation(0);
    // The overall delay of 0.25 plus the longest step. That is the disabled one with 2 s, against
    // 0.5 + 1 for the first, so a step that is switched off still counts.
    EXPECT_EQ(announced, 2.25f);
    // Just past the overall delay, and the epsilon step has already finished.
    stepSeconds(0.3);
    EXPECT_THAT(object.localScale(), IsAt(Vec3(3)));
    stepSeconds(1.9);
    EXPECT_THAT(object.localPosition(), IsAt(Vec3(6, 0, 0)));
    EXPECT_THAT(object.localRotation(), IsAt(Vec3(0)));
    // At 2.2 s the visible movement is over, but the end is reported only when the announced 2.25
    // s are up.
    EXPECT_EQ(heard, 0);
    stepSeconds(0.05);
    EXPECT_EQ(heard, 1);
}

TEST_F(SmallComponents, APollerTestsAtItsPaceAndCallsBackOnce) {
    // The condition already holds, so the callback runs within the call and nothing is left to
    // wait for, hence the false result.
    EXPECT_FALSE(TweenExtensions::ScheduleCallback([] { return true; }, [this] { ++heard; }));
    int tests = 0;
    const auto passed = TweenExtensions::CountTo(1.2f);
    TweenExtensions::ScheduleCallback(
        [&] {
            ++tests;
            return passed();
        },
        [this] { ++heard; }, false, 0.5f);
    stepSeconds(3);
    // Three seconds have room for about six tests half a second apart, so four shows that the
    // polling stopped once the condition held. The two calls of the callback are one from each
    // schedule.
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(heard, 2);
}

TEST_F(SmallComponents, AFlashReturnsToTheColourItLeft) {
    auto& image = make<engine::Image>();
    TweenExtensionMethods::FlashTween(image, engine::Color::black(), 0.4f);
    // Half of the 0.4 s goes into reaching the flash colour and the other half into the way back.
    stepSeconds(0.2);
    EXPECT_EQ(image.color(), engine::Color::black());
    stepSeconds(0.2);
    EXPECT_EQ(image.color(), engine::Color::white());
}

TEST_F(SmallComponents, AConveyorLoopsAndRunsAgainAfterBeingDisabled) {
    auto& mover = make<InfiniteTransformMover>();
    Object& belt = mover.object();
    // The third value is the time of one trip in seconds: 20 units in 5 s make 4 per second. After
    // 6 s the belt has gone 24 units, which wraps to -6.
    mover.Init(-10, 10, 5);
    stepSeconds(6);
    EXPECT_NEAR(belt.localPosition().x, -6, 0.1);
    belt.setActive(false);
    stepSeconds(1);
    EXPECT_NEAR(belt.localPosition().x, -6, 0.1);
    belt.setActive(true);
    stepSeconds(2);
    // Enabling starts a new trip from -10, so two seconds give -10 + 8. Going on from -6 would
    // have given 2.
    EXPECT_NEAR(belt.localPosition().x, -2, 0.1);

    mover.Detach();
    // The component is gone from here on, so the test continues through belt, which it took
    // beforehand.
    EXPECT_EQ(belt.get<InfiniteTransformMover>(), nullptr);
    stepFrames(2);
    EXPECT_THAT(belt.localPosition(), IsAt(Vec3(0)));
}

TEST_F(SmallComponents, ADetachedChildFollowsAndMirrorsWithItsParent) {
    Object& parent = spawn(R"(<Object><Object name="Lamp" position="2 1">
        <UnrelativeParentFollower parent=".." retainYAxis="false"/></Object></Object>)");
    // Looked up by name in all scenes, because the lamp no longer hangs below its parent.
    const Object& lamp = *engine::scenes().findNamed("Lamp");
    parent.setPosition({10, 10, 0});
    parent.setLocalScale({-3, 3, 3});
    stepFrames(1);
    // The offset of 2 changes sides with the negative scale but is not tripled: 10 - 2 = 8. The y
    // axis does not follow, and the lamp's own scale is left at 1.
    EXPECT_THAT(lamp.position(), IsAt(Vec3(8, 1, 0)));
    EXPECT_THAT(lamp.worldScale(), IsAt(Vec3(1)));
}

TEST_F(SmallComponents, AGroupKeepsItsOffsetsFromItsLeader) {
    // The first member with a Transform leads. The empty group and the member without a Transform
    // must do no harm.
    const Object& root = spawn(R"(<Object><Object name="A" position="1 2" angle="30"/><Object name="B"/>
        <GroupTransform><groups><Group/><Group><transforms><Member Transform="A"/><Member/>
          <Member Transform="B" offsetPosition="3 0" offsetRotation="0 0 15" offsetScale="1"/>
        </transforms></Group></groups></GroupTransform></Object>)");
    stepFrames(3);
    // The offset is added along the world axes and not turned by the leader's 30 degrees. Rotation
    // and scale are added as well: 30 + 15 and 1 + 1.
    EXPECT_THAT(root.findChild("B")->position(), IsAt(Vec3(4, 2, 0)));
    EXPECT_THAT(root.findChild("B")->rotation(), IsAt(Vec3(0, 0, 45)));
    EXPECT_THAT(root.findChild("B")->localScale(), IsAt(Vec3(2)));
}

TEST_F(SmallComponents, AHeldRotationStaysLevelInEachFrameThatATweenTurnsItsParent) {
    Object& wheel = spawn(R"(<Object angle="90"><Object name="Prize" position="0 2">
        <ForceRotation/></Object></Object>)");
    const Object& prize = *wheel.findChild("Prize");
    engine::tween::rotateLocal(wheel, Vec3(0, 0, 150), 1.0);
    // The turn takes 60 frames, and the last ten check the prize after it has ended.
    for (int frame = 0; frame < 70; ++frame) {
        stepFrames(1);
        EXPECT_THAT(prize.rotation(), IsAt(Vec3(0))) << frame;
    }
    // It still rides round with the wheel, which has come to rest at 150 degrees.
    EXPECT_THAT(prize.position(), IsAt(Vec3(-1, -1.7320508f, 0)));
}

TEST_F(SmallComponents, LaterPivotEntriesWinOnTheAxesTheyAdjust) {
    const Object& icon = spawn(R"(<Object><Rect/><CharacterPositionManager><characterDataList>
        <Entry characterName="brisa" offsetX="0.1" offsetY="0.2" adjustPivotX="true" adjustPivotY="true"/>
        <Entry characterName="winter" offsetY="0.9" adjustPivotY="true"/>
        </characterDataList></CharacterPositionManager></Object>)");
    const auto& pivots = *icon.get<CharacterPositionManager>();
    // The name matches both entries, in part and whatever the case. The first sets x and y, and
    // the second then replaces y alone, since it does not adjust x. List order decides, not the
    // order within the name.
    pivots.AdjustCharacterPositions(pivots, 0.3f, 0.4f, "WinterBrisa");
    EXPECT_THAT(icon.rect()->pivot(), IsAt(Vec2(0.1f, 0.9f)));
    // No entry matches, so both axes take the values passed in, and nothing of the previous call
    // remains.
    pivots.AdjustCharacterPositions(pivots, 0.3f, 0.4f, "Delvi");
    EXPECT_THAT(icon.rect()->pivot(), IsAt(Vec2(0.3f, 0.4f)));
}

} // namespace
