/*
 * Plays tween assets on a spawned box and checks when they end, which property each kind of tween
 * changes, and how named events start and stop them. An animation goes from an XML string through
 * a written content file and the asset loader to an instance, which plays while the test steps
 * frames. There are 60 frames to a second, so the expected counts and values follow from the times
 * in the XML. The last test goes through events instead of calling an instance.
 */
#include "engine/scene/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/FrameworkTest.h"
#include "ui_framework/animation/UIAnimatable.h"

using namespace Corvane::Pulsira;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct UIAnimationTest : FrameworkTest {
    UIAnimation animation(std::string_view entries) {
        // The counter gives each asset its own path, so a second one in the same test does not
        // replace the first.
        const std::string path = fmt::format("Animation{}", ++count);
        content.write(
            path + ".xml",
            fmt::format("<UIAnimationAsset><animations>{}</animations></UIAnimationAsset>", entries));
        return engine::loadAsset<UIAnimationAsset>(path)->CreateInstance();
    }

    /// The frames until the end action runs, or -1 if it does not within three seconds.
    int framesToEnd(const UIAnimation& played, const PlayTiming& timing = {}) {
        // Shared with the end action, which an endless animation may still hold after this method
        // has returned; a plain local would be gone by then.
        const auto ended = std::make_shared<bool>(false);
        played->PerformAnimation([ended] { *ended = true; }, box, timing);
        int frames = 0;
        for (; !*ended && frames < 180; ++frames) {
            stepFrames(1);
        }
        return *ended ? frames : -1;
    }

    engine::Object& box = spawn(R"(<Object name="Box"><Rect size="100"/><CanvasGroup/><Image/></Object>)");
    int count = 0;
};

TEST_F(UIAnimationTest, EndsAfterTheLongestTimePlusTheLongestDelay) {
    const UIAnimation looping = animation(
        R"(<Tween fade="0 to 1" duration="0.375"/><Tween scale="to 2" duration="0.25" delay="0.25" loops="2"/>)");
    // With loops at 2 the scale tween runs three times, 0.75 s in all, which beats the fade's
    // 0.375 s. The longest delay of 0.25 s makes it 1 s, or 60 frames.
    EXPECT_EQ(framesToEnd(looping), 60);
    EXPECT_EQ(framesToEnd(looping, {.instant = true}), 1);

    const UIAnimation half = animation(R"(<Tween fade="0 to 1" duration="0.5"/>)");
    EXPECT_EQ(framesToEnd(half, {.forcedDuration = 2}), 120);
    // A forced time below the tween's own does not bring the end forward: it stays at 0.5 s, 30
    // frames.
    EXPECT_EQ(framesToEnd(half, {.forcedDuration = 0.2f}), 30);
    EXPECT_FALSE(half->isPerforming());
}

TEST_F(UIAnimationTest, NeverEndsWithAnEndlessLoopOrWithNothingToPlay) {
    const UIAnimation endless =
        animation(R"(<Tween fade="to 0"/><Tween scale="to 2" loops="-1" disabled="true"/>)");
    // The disabled entry does not play, yet its endless loop still counts towards the end time.
    EXPECT_EQ(framesToEnd(endless), -1);
    EXPECT_TRUE(endless->isPerforming());

    const UIAnimation empty = animation(R"(<Tween fade="to 0" disabled="true"/>)");
    EXPECT_EQ(framesToEnd(empty), -1);
    EXPECT_FALSE(empty->isPerforming());
    EXPECT_THAT(logs.takeWarnings(), ElementsAre("All tweens on the asset in Box are disabled."));
}

TEST_F(UIAnimationTest, EachKindMovesItsOwnProperty) {
    const UIAnimation all = animation(R"(
        <Tween position="10 20 to 30 40"/> <Tween rotation="0 0 0 to 0 0 90"/> <Tween scale="to 3"/>
        <Tween fade="0 to 0.5"/> <Tween color="#000000 to #FF0000"/> <Tween fillImage="1 to 0"/>
        <Tween anchorMin="to 0.1"/> <Tween anchorMax="to 0.9"/> <Tween pivot="to 0 1"/>
        <Tween sizeDelta="to 200 300"/>)");
    const engine::Rect& rect = *box.rect();
    const auto& image = *box.get<engine::Image>();
    all->PerformAnimation({}, box);
    // Three frames bring the tweens half way. An entry without a start begins at the present
    // value, so the size goes from 100 towards 200 and 300 and is now 150 and 200.
    stepFrames(3);

    EXPECT_THAT(rect.anchoredPosition(), IsAt(Vec2(20, 30)));
    EXPECT_THAT(box.localRotation(), IsAt(Vec3(0, 0, 45)));
    EXPECT_THAT(box.localScale(), IsAt(Vec3(2)));
    EXPECT_THAT(rect.anchorMin(), IsAt(Vec2(0.3f)));
    EXPECT_THAT(rect.anchorMax(), IsAt(Vec2(0.7f)));
    EXPECT_THAT(rect.pivot(), IsAt(Vec2(0.25f, 0.75f)));
    EXPECT_THAT(rect.sizeDelta(), IsAt(Vec2(150, 200)));
    EXPECT_NEAR(box.get<engine::CanvasGroup>()->alpha(), 0.25, 0.001);
    EXPECT_NEAR(image.color().r, 0.5, 0.001);
    // The fade went to the canvas group and the colour tween leaves alpha alone, so the image
    // stays opaque.
    EXPECT_NEAR(image.alpha(), 1, 0.001);
    EXPECT_NEAR(image.fillAmount(), 0.5, 0.001);

    all->Negativefy();
    // After Negativefy the instance plays towards its start values.
    framesToEnd(all);
    EXPECT_THAT(rect.anchoredPosition(), IsAt(Vec2(10, 20)));
}

TEST_F(UIAnimationTest, AnEntryWithoutItsComponentIsReportedAndTheRestPlays) {
    engine::Object& bare = spawn(R"(<Object name="Bare"><Rect/></Object>)");
    // The missing component costs only the fade; the punch in the same asset runs and leaves the
    // scale at its resetTo.
    animation(R"(<Tween fade="to 0"/><Tween scalePunch="1" resetTo="2"/>)")->PerformAnimation({}, bare);
    stepSeconds(0.2);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("no fadable compnent exists on the Bare")));
    EXPECT_THAT(bare.localScale(), IsAt(Vec3(2)));

    animation(R"(<Tween fade="1"/>)");
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("neither 'A to B' nor 'to B'")));
}

TEST_F(UIAnimationTest, AnAnimatablePlaysAndCancelsOnEvents) {
    startManager();
    show(R"(<Object name="Other"><Rect/></Object>
      <Object name="Star"><UIAnimatable><animationArray>
        <Entry target="Other" DirectEventArgsName="Grow" DirectEventCancelName="Stop" animationEndEvents="Grown">
          <animationAsset><animations><Tween scale="1 to 3"/></animations></animationAsset>
        </Entry>
      </animationArray></UIAnimatable></Object>)");
    listenTo({"Grown"});
    // The array has one entry, so index 1 names none. Neither this call nor the plain Grow below,
    // which brings no arguments, plays the entry.
    the<UIAnimatable>("Star").PlayAnimationFromIndex(1);
    PLSR::Send("Grow");
    stepSeconds(0.2);
    EXPECT_THAT(heard, IsEmpty());

    // The arguments are duration, delay and end action. Stop comes at 0.75 s, when 0.25 s of delay
    // and half of the 1 s tween have passed, so the scale stays at 2. The end event and the action
    // are heard despite the cancel.
    PLSR::Send("Grow", {1.0f, 0.25f, engine::Action([this] { heard.emplace_back("action"); })});
    stepSeconds(0.75);
    PLSR::Send("Stop");
    stepSeconds(0.5);
    EXPECT_THAT(named("Other").localScale(), IsAt(Vec3(2)));
    EXPECT_THAT(heard, ElementsAre("Grown", "action"));
}

} // namespace
