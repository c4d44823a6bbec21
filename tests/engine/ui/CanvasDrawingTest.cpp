/*
 * Renders small interfaces to an offscreen display and checks the colour at single points. The
 * camera clears to blue, so blue means that nothing was drawn there, while red and green tell the
 * two halves of the flag apart. Points are given in canvas units from the middle, and colorAt
 * converts them to pixels after drawing a new frame, so each check sees the changes made just
 * before it.
 */
#include "engine/render/OffscreenDisplay.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;

/// Draws on blue. The art "flag" is twice as wide as high, red on the left and green on the right.
class CanvasDrawingTest : public InterfaceTest {
protected:
    CanvasDrawingTest() {
        content.write("flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -50 200 100">
            <path d="M-100-50H0V50H-100Z" fill="red"/><path d="M0-50H100V50H0Z" fill="lime"/></svg>)");
        spawn(R"(<Object position="0 0 -10"><Camera orthographicSize="10" clearColor="#0000FF"/></Object>)");
    }

    std::uint32_t colorAt(Vec2 point) {
        display.draw();
        const Pixels place = pixel(point);
        return display.pixel(place.x, place.y);
    }

    OffscreenDisplay display{{500, 1000}};
};

TEST_F(CanvasDrawingTest, ImagesFitAndFillTheirRectangle) {
    struct Case {
        const char* fields;
        Vec2 point;
        std::uint32_t color;
    };
    // The flag is 2:1 in a square from -200 to 200. By default it keeps its shape and covers y
    // from -100 to 100, so y = 150 is blue; Cover enlarges it to 800 by 400 and cuts it off at the
    // square. Filled to 0.4 it ends at x = -200 + 160 = -40, between the points -60 and -20. Round
    // fills start at the top: 0.6 clockwise is 216 degrees, which includes the point just left of
    // the bottom but not the one at 270. Under Tile the point at -50 is green, where a single flag
    // would show red.
    for (const auto& [fields, point, color] : {
             Case{"", {-150, 50}, red},
             Case{"", {-150, 150}, blue},
             Case{R"(fit="Stretch")", {150, 150}, green},
             Case{R"(fit="Cover")", {-150, 150}, red},
             Case{R"(fit="Cover")", {-250, 0}, blue},
             Case{R"(fit="Tile")", {-50, 150}, green},
             Case{R"(fillAmount="0.4")", {-60, 0}, red},
             Case{R"(fillAmount="0.4")", {-20, 0}, blue},
             Case{R"(fillAmount="0.4" fill="Leftward")", {60, 0}, green},
             Case{R"(fillAmount="0.6" fill="Clockwise")", {190, -90}, green},
             Case{R"(fillAmount="0.6" fill="Clockwise")", {-20, -90}, red},
             Case{R"(fillAmount="0.6" fill="Clockwise")", {-150, 0}, blue},
             Case{R"(fillAmount="0.25" fill="Anticlockwise")", {-190, 90}, red},
             Case{R"(fillAmount="0.25" fill="Anticlockwise")", {100, 50}, blue},
         }) {
        Object& canvas =
            show(fmt::format(R"(<Object><Rect size="400"/><Image art="flag" {}/></Object>)", fields));
        EXPECT_EQ(colorAt(point), color) << fields << " at " << point.x << " " << point.y;
        // Removed at once so that it does not show through the blue places of the next case.
        canvas.destroyNow();
    }
}

TEST_F(CanvasDrawingTest, ARoundMaskShowsOnlyTheEllipseThatFillsItInTheSameDrawCall) {
    // The masked image is larger than the mask, so its edges inside the box come from the ellipse
    // with half axes 200 and 100. The second image lies outside the masked object and must not be
    // cut.
    show(R"(<Object><Rect size="400 200"/><Mask round="true"/>
              <Object><Rect size="600"/><Image art="flag" fit="Stretch"/></Object>
            </Object>
            <Object position="0 -300"><Rect size="100"/><Image art="flag" fit="Stretch"/></Object>)");
    struct Case {
        Vec2 point;
        std::uint32_t color;
    };
    for (const auto& [point, color] : {
             Case{{-10, 0}, red},
             Case{{10, 0}, green},
             // On the ends of the axes, just inside the ellipse, and past them.
             Case{{-195, 0}, red},
             Case{{195, 0}, green},
             Case{{10, 95}, green},
             Case{{-210, 0}, blue},
             Case{{0, -110}, blue},
             // Inside the box, outside the ellipse: (150 / 200)^2 + (80 / 100)^2 > 1.
             Case{{150, 80}, blue},
             Case{{-150, -80}, blue},
             Case{{-130, 60}, red},
             Case{{-40, -300}, red},
         }) {
        EXPECT_EQ(colorAt(point), color) << point.x << " " << point.y;
    }
    // The count is for the last frame drawn: masked and unmasked images share one call, so the
    // mask must not split the batch.
    EXPECT_EQ(display.stats().drawCalls, 1);
}

TEST_F(CanvasDrawingTest, ANestedCanvasEscapesTheMaskAndTheTreeOrderButNotTheFade) {
    show(R"(<Object name="Window"><Rect size="200"/><Mask/><CanvasGroup/>
              <Object name="Card"><Rect size="600"/><Image color="#FF0000"/></Object>
            </Object>
            <Object><Rect size="50"/><Image color="#00FF00"/></Object>)");
    // Siblings draw in tree order, so the later green square covers the card, and the mask cuts
    // the card at x = 100.
    EXPECT_EQ(colorAt({0, 0}), green);
    EXPECT_EQ(colorAt({90, 0}), red);
    EXPECT_EQ(colorAt({110, 0}), blue);

    // With its own canvas the card is sorted above the green square and is no longer cut at x =
    // 100.
    named("Card").add<Canvas>().setSortingOrder(1);
    EXPECT_EQ(colorAt({0, 0}), red);
    EXPECT_EQ(colorAt({110, 0}), red);

    // The fade comes down from the window's CanvasGroup even so, and the green square shows again.
    named("Window").send("setAlpha", 0.0f);
    EXPECT_EQ(colorAt({0, 0}), green);
}

TEST_F(CanvasDrawingTest, AButtonSinksWhenPressedAndGreysAllItHoldsWhenDisabled) {
    show(R"(<Object name="Play"><Rect size="200"/><Button face="Face" sink="20"/>
              <Object name="Face"><Object><VectorImage art="flag"/></Object></Object>
            </Object>)");
    named("Face").setLocalScale(Vec3(100));
    pressAt({0, 0});
    // The pressed face has moved down by 20, so its upper edge is now below y = 90 and its lower
    // edge reaches past y = -110.
    EXPECT_EQ(colorAt({-50, 90}), blue);
    EXPECT_EQ(colorAt({-50, -110}), red);

    named("Play").send("setInteractable", false);
    const std::uint32_t greyed = colorAt({-50, 90});
    // Grey means that red, the top byte, and blue, the lowest, are nearly equal. The clear colour
    // would differ by 255, so this also shows that the face is back up at y = 90. The art sits two
    // levels below the button.
    EXPECT_NEAR(greyed >> 16, greyed & 0xFF, 30);
}

TEST_F(CanvasDrawingTest, AWorldCanvasIsSortedAmongTheRenderersOfTheField) {
    // The canvas is 400 * 0.01 = 4 wide around x = 2, so it spans 0 to 4 in the world.
    spawn(R"(<Object position="2 0" scale="0.01"><Canvas space="World"/>
               <Object><Rect size="400 100"/><Image color="#FF0000"/></Object>
             </Object>)");
    // At z = -1 it is nearer to the camera at z = -10 and covers the canvas where the two overlap,
    // as at the first point checked.
    spawn(R"(<Object position="-1 0 -1"><VectorImage art="flag"/></Object>)");
    EXPECT_EQ(colorAt({50, 0}), green);
    EXPECT_EQ(colorAt({350, 0}), red);
}

} // namespace
} // namespace engine
