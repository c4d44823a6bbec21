/*
 * Checks how a scroll view answers drags, flings, the wheel and jumps from code. The fixture
 * builds one list taller than its window, and the tests read how far that list has moved: 0 at the
 * top, growing as the content goes up, and 2000 at the bottom while the rows keep their first
 * sizes. Movement that goes on after the input needs time to pass, so tests step the clock before
 * they read the place where it settles.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

/// A window 1000 high on three rows of 1000, at the top.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        show(R"(<Object name="View"><Rect size="800 1000"/><ScrollView content="List" wheelStep="200"/>
                  <Object name="List"><Rect anchor="FillTop"/><Column/><FitContent axes="Height"/>
                    <Object name="Top"><Rect size="800 1000"/><Button/></Object>
                    <Object name="Middle"><Rect size="800 1000"/><Button/></Object>
                    <Object name="Bottom"><Rect size="800 1000"/><Button/></Object>
                  </Object>
                </Object>)");
        the<Button>("Top").onClick.listen([this] { ++clicks; });
    }

    static ScrollView& view() { return the<ScrollView>("View"); }
    static float scrolled() { return named("List").rect()->anchoredPosition().y; }

    int clicks = 0;
};

TEST_F(ScrollViewTest, ADragScrollsAndCancelsTheClickButAShakyTapDoesNot) {
    pressAt({0, 0});
    // A drift of 10 still counts as a tap.
    releaseAt({0, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    pressAt({0, 0});
    moveTo({0, 400});
    // Holding still before letting go leaves no speed for a fling, so the list stays at 400.
    stepSeconds(0.5);
    releaseAt({0, 400});
    stepSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(scrolled(), 400, 0.01);
    // Counts from 1 at the top to 0 at the bottom: 1 - 400 / 2000 = 0.8.
    EXPECT_NEAR(view().normalizedPosition(), 0.8, 0.001);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilItIsTouched) {
    pressAt({0, 0});
    for (const float y : {40, 80, 120}) {
        moveTo({0, y});
    }
    releaseAt({0, 120});
    stepSeconds(0.2);
    // The press is held from here on; it alone must stop the glide.
    pressAt({0, 0});
    const float caughtAt = scrolled();
    stepSeconds(0.5);
    // The finger moved only 120, so the rest is the glide.
    EXPECT_GT(caughtAt, 300);
    EXPECT_NEAR(scrolled(), caughtAt, 0.01);
}

TEST_F(ScrollViewTest, APullPastTheEndResistsAndSpringsBackEvenWhileTheGameIsPaused) {
    time::setScale(0);
    pressAt({0, 400});
    moveTo({0, -600});
    // The finger pulls 1000 past the top, but the content follows by only 250.
    EXPECT_NEAR(scrolled(), -250, 0.01);
    releaseAt({0, -600});
    stepSeconds(1.5);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndRaisesEventsOnlyWhileItMoves) {
    int events = 0;
    view().onScroll.listen([&] { ++events; });
    // Already at the top, so turning the wheel upwards moves nothing and raises nothing.
    send({InputEvent::wheel(pixel({0, 0}), {0, 3})});
    EXPECT_EQ(events, 0);
    // Two notches down at a wheelStep of 200 make 400.
    send({InputEvent::wheel(pixel({0, 0}), {0, -2})});
    stepSeconds(1);
    EXPECT_NEAR(scrolled(), 400, 0.01);
    EXPECT_GT(std::exchange(events, 0), 0);
    stepSeconds(1);
    EXPECT_EQ(events, 0);
}

TEST_F(ScrollViewTest, JumpsUseTheContentAsItIsNow) {
    EXPECT_FALSE(findTapPoint(named("Middle")));
    view().centerOn(named("Middle"));
    EXPECT_TRUE(findTapPoint(named("Middle")));
    // Middle starts 1000 down the list, and it is as high as the window, so centring it scrolls
    // 1000 of 2000.
    EXPECT_NEAR(view().normalizedPosition(), 0.5, 0.001);

    named("Bottom").rect()->setSize({800, 3000});
    // No frame passes after the resize, so the jump itself must measure anew: 5000 of content less
    // the window of 1000 gives 4000.
    view().setNormalizedPosition(0);
    EXPECT_NEAR(scrolled(), 4000, 0.01);

    named("Bottom").setActive(false);
    named("Middle").setActive(false);
    named("Top").rect()->setSize({800, 300});
    // Content of 300 is shorter than the window, so even the bottom position is 0.
    view().setNormalizedPosition(0);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

} // namespace
} // namespace engine
