/*
 * Renders small vector images offscreen and reads back single pixels, draw calls, new pictures and
 * texture bytes. RenderTest supplies art files and a camera, enough for bounds and conversions;
 * DrawingTest adds the display that draws. The camera shows 540 by 960 pixels with the origin at
 * (270, 480) and y upwards, so a world point (x, y) lands on pixel (270 + 100x, 480 + 100y).
 * Statistics describe the latest draw, which is why tests draw again before reading them.
 */
#include "engine/render/ArtSet.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/Screen.h"
#include "engine/render/VectorImage.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"
#include "support/ScopedEnvironment.h"

#include <tuple>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        writeSquare("red", "#FF0000");
        writeSquare("green", "#00FF00");
    }

    /// One world unit across, with the pivot in the middle.
    void writeSquare(const std::string& name, std::string_view fill) {
        // 50 art units make one world unit, so this square covers 100 pixels on screen.
        writeArt(name, "-25 -25 50 50",
                 fmt::format(R"(<rect x="-25" y="-25" width="50" height="50" fill="{}"/>)", fill));
    }

    // The file has to be written before an image names it, since a missing file gives a
    // placeholder. The slice is the border width that drawSliced keeps unstretched.
    void writeArt(const std::string& name, std::string_view viewBox, std::string_view shapes,
                  std::string_view slice = "0") {
        content.write(
            name + ".svg",
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}" data-slice="{}">{}</svg>)",
                        viewBox, slice, shapes));
    }

    // The image belongs to its spawned object and is valid until that object is destroyed.
    VectorImage& image(std::string_view fields, std::string_view placement = "") {
        return *spawn(fmt::format("<Object {}><VectorImage {}/></Object>", placement, fields))
                    .get<VectorImage>();
    }

    /// 100 pixels to a unit at 540 by 960, on blue.
    Camera& camera = *spawn(R"(<Object position="0 0 -10">
        <Camera orthographicSize="4.8" clearColor="#0000FF" layers="Default"/></Object>)")
                          .get<Camera>();
};

/// Draws whatever a test tells it to.
class Sketch : public Renderer {
public:
    // A fixed box within the camera's view, so the sketch is drawn; the strokes themselves may go
    // outside it.
    Box bounds() const override { return {Vec2(-1), Vec2(1)}; }
    // Has to be set before the first draw, because calling an empty std::function throws.
    std::function<void(Painter&)> strokes;

private:
    void draw(Painter& painter) override { strokes(painter); }
};

class DrawingTest : public RenderTest {
protected:
    // Draws a whole new frame each time, so statistics read afterwards belong to this frame.
    std::uint32_t drawnCenter() {
        display.draw();
        return display.pixel(270, 480);
    }

    void sketch(std::function<void(Painter&)> strokes) {
        Object::create("Sketch").add<Sketch>().strokes = std::move(strokes);
    }

    // As a member of the derived fixture it is destroyed before the base class's camera and
    // content.
    OffscreenDisplay display;
};

TEST_F(RenderTest, BoundsVisibilityAndConversionsNeedNoDisplay) {
    writeArt("tree", "-25 -100 75 100", "");
    VectorImage& tree = image(R"(art="tree" flipX="true")", R"(position="1 1" scale="2")");
    // The art spans x from -0.5 to 1 and y from 0 to 2. Flipping gives -1 to 0.5, the scale -2 to
    // 1 and 0 to 4, and the position adds 1 to each.
    EXPECT_THAT(tree.bounds().min, IsAt(Vec2(-1, 1)));
    EXPECT_THAT(tree.bounds().max, IsAt(Vec2(2, 5)));
    EXPECT_TRUE(tree.isVisible());
    // Its left edge is at 3.3 - 0.5 = 2.8, just past the view's half width of 2.7.
    EXPECT_FALSE(image(R"(art="tree")", R"(position="3.3 0")").isVisible());
    EXPECT_FALSE(image(R"(art="tree")", R"(layer="Hidden")").isVisible());

    EXPECT_THAT(camera.worldToScreen({1, 2, 0}), IsAt(Vec3(370, 680, 10)));
    camera.object().setLocalAngle(90);
    // The top of the view is 4.8 above its middle; with the camera turned by 90 degrees, that
    // points along negative x. Depth 10 from the camera at -10 is 0.
    EXPECT_THAT(camera.viewportToWorld({0.5f, 1, 10}), IsAt(Vec3(-4.8f, 0, 0)));
    EXPECT_EQ(Camera::main(), &camera);
    camera.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_FALSE(tree.isVisible());
}

TEST_F(RenderTest, AWindowWithoutADisplayFailsClearly) {
    ScopedEnvironment environment;
    // Set before the window is made, and confined to this test by the scoped environment.
    environment.set("SDL_VIDEODRIVER", "offscreen");
    EXPECT_THAT([] { Window("Test", {540, 960}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

TEST_F(DrawingTest, BadArtIsLoggedOnceAndShowsAPlaceholder) {
    // Three ways to be unusable: a tag left open, no view box, and an attribute given twice. The
    // fourth name, "missing", has no file at all.
    content.write("broken.svg", "<svg viewBox='0 0 1 1'>\n<g></svg>");
    content.write("boundless.svg", "<svg/>");
    content.write("refused.svg", "<svg viewBox='-32 -32 64 64' a='1' a='2'/>");
    for (const std::string name : {"missing", "broken", "boundless", "refused"}) {
        VectorImage& shown = image(fmt::format(R"(art="{}")", name));
        // Asking for the same name again has to give the same art without a second error in the
        // log.
        EXPECT_EQ(Art(name), shown.art());
        display.draw();
        EXPECT_EQ(display.pixel(285, 465), 0xFF00FFu) << name;
        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr(name + ".svg")));
        shown.object().destroyNow();
    }
}

TEST_F(DrawingTest, OrderIsByLayerThenOrderThenDepthThenAge) {
    // Both squares cover the centre, so its colour tells which was drawn last. Each step below
    // gives the hidden one an advantage that outranks the previous one.
    VectorImage& red = image(R"(art="red")");
    VectorImage& green = image(R"(art="green")");
    EXPECT_EQ(drawnCenter(), 0x00FF00u);
    // The camera sits at -10 and looks along positive z, so -1 is nearer and drawn later.
    red.object().setPosition({0, 0, -1});
    EXPECT_EQ(drawnCenter(), 0xFF0000u);
    green.setSortingOrder(1);
    EXPECT_EQ(drawnCenter(), 0x00FF00u);
    red.setSortingLayer(SortingLayer::parse("Foreground"));
    EXPECT_EQ(drawnCenter(), 0xFF0000u);
    EXPECT_EQ(display.stats().drawCalls, 1);
    // This is the object's layer, which decides whether the camera sees it, not the sorting layer.
    red.object().setLayer("Hidden");
    EXPECT_EQ(drawnCenter(), 0x00FF00u);
}

TEST_F(DrawingTest, MaterialsChangeTheColour) {
    // Red lies over the blue background. A tint alpha of 0x33 is 0.2, so red keeps 51 (0x33) and
    // blue 204 (0xCC). Darkening works on the background even where the tint hides the art: 0.2
    // leaves 0xCC of the blue, and 1.6 with a reach of 0.5 leaves 0x33, a fifth. For grey, red
    // weighs about 0.3: 200 * 0.3 = 60, which is 0x3C.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {R"(tint="#FFFFFF33")", 0x3300CC},
        {R"(additive="true")", 0xFF00FF},
        {R"(flash="#00FF0033")", 0xCC3300},
        {R"(darken="0.2")", 0xCC0000},
        {R"(tint="#00000000" darken="0.2")", 0x0000CC},
        {R"(tint="#00000000" darken="1.6" darkenReach="0.5")", 0x000033},
        {R"(grey="1" tint="#C80000")", 0x3C3C3C},
    };
    for (const auto& [fields, expected] : cases) {
        Object& shown = spawn(
            fmt::format(R"(<Object><VectorImage art="red"><material {}/></VectorImage></Object>)", fields));
        EXPECT_EQ(drawnCenter(), expected) << fields;
        shown.destroyNow();
    }
}

TEST_F(DrawingTest, ATravellingShapeThinsOnTheSideItTrailsAndSwellsWithTheDistanceTravelled) {
    // The corners behind keep 1 - trail * cos 45 degrees * swell of their opacity, 0.29 with a swell of 1 at
    // the start and 0.65 with 0.5 half a unit on; the opacity rises evenly to 1 across the square, so 5.5
    // pixels in from either edge it is 0.055 of the way.
    const std::tuple<const char*, int, int> cases[] = {
        {R"(trail="1" travelDir="1 0")", 0x55, 0xF5},
        {R"(trail="1" travelDir="-1 0")", 0xF5, 0x55},
        {R"(trail="1" travelDir="3 0" worldOffset="0.5 0")", 0xAA, 0xFA},
        {R"(trail="0" travelDir="1 0")", 0xFF, 0xFF},
        {R"(trail="1")", 0xFF, 0xFF},
    };
    // At the left pixel of the first case the opacity is 0.29 + 0.71 * 0.055 = 0.33, or 0x55. The
    // third case gives 0.65 + 0.35 * 0.055 = 0.67, or 0xAA; its direction of length 3 counts no
    // more than one of length 1.
    for (const auto& [fields, leftRed, rightRed] : cases) {
        Object& shown = spawn(
            fmt::format(R"(<Object><VectorImage art="red"><material {}/></VectorImage></Object>)", fields));
        display.draw();
        // The square spans pixels 220 to 320, and pixel centres 225.5 and 314.5 lie 5.5 inside its
        // edges. The background has no red, so the red byte is the opacity.
        EXPECT_NEAR(display.pixel(225, 480) >> 16, leftRed, 2) << fields;
        EXPECT_NEAR(display.pixel(314, 480) >> 16, rightRed, 2) << fields;
        EXPECT_EQ(display.stats().drawCalls, 1) << fields;
        shown.destroyNow();
    }
}

TEST_F(DrawingTest, AMaskShowsTheShapeOnlyWhereItIsOpaqueInTheSameBatch) {
    // The fill is black to show that a mask counts by its opacity, not its colour.
    writeArt("left", "-25 -25 50 50", R"(<rect x="-25" y="-25" width="25" height="50" fill="#000"/>)");
    sketch([](Painter& painter) {
        Shading masked;
        masked.mask = Art("left");
        // Drawn before the shading is set, so it stays whole; the masked square after it still
        // joins the same draw call.
        painter.drawArt(Art("green"), Affine(), {Vec2(-2.5f, 1), Vec2(-1.5f, 2)});
        painter.setShading(masked);
        painter.drawArt(Art("red"), Affine(), {Vec2(-0.5f), Vec2(0.5f)});
    });
    display.draw();
    EXPECT_EQ(display.pixel(240, 480), 0xFF0000u);
    EXPECT_EQ(display.pixel(300, 480), 0x0000FFu);
    EXPECT_EQ(display.pixel(70, 630), 0x00FF00u);
    EXPECT_EQ(display.stats().drawCalls, 1);
}

TEST_F(DrawingTest, AbuttingArtHasNoSeamsEvenWhenWiderThanAPage) {
    // At 1105.075 / 50 units the row is about 2210 pixels long. Its left edge and the red square's
    // right edge both lie at 0.0037, a joint that falls between pixels.
    writeArt("row", "0 -25 1105.075 50", R"(<rect y="-25" width="1105.075" height="50" fill="#F00"/>)");
    image(R"(art="green")", R"(position="0 4")");
    image(R"(art="red")", R"(position="-0.4963 0")");
    image(R"(art="row")", R"(position="0.0037 0")");
    // Turning the view makes the joint cross pixels at a slant, where blending two soft edges
    // would let blue through.
    camera.object().setLocalAngle(13);
    display.draw();
    for (int x = 200; x < 340; ++x) {
        ASSERT_EQ(display.pixel(x, 480), 0xFF0000u) << x;
    }
}

TEST_F(DrawingTest, GrowingArtIsRasterisedAFewTimesAndEndsSharp) {
    writeArt("half", "-25 -25 50 50", R"(<rect x="-25" y="-25" width="50" height="25" fill="#F00"/>)");
    Object& shown = image(R"(art="half")").object();
    int rasterised = 0;
    for (int frame = 0; frame <= 60; ++frame) {
        // The scale grows from 0 to 4 over 61 frames. Rasterising afresh for each size would give
        // about sixty pictures, against the seven allowed.
        shown.setLocalScale(Vec3(static_cast<float>(frame) / 15));
        display.draw();
        rasterised += display.stats().newPictures;
    }
    EXPECT_LE(rasterised, 7);
    // The edge lies at 480, so at four times the size pixels this close to it are pure only if the
    // last picture is sharp.
    EXPECT_EQ(display.pixel(270, 481), 0xFF0000u);
    EXPECT_EQ(display.pixel(270, 478), 0x0000FFu);
}

TEST_F(DrawingTest, SlicedArtKeepsItsBordersAndClippingKeepsTheBatch) {
    writeArt("card", "0 0 30 30",
             R"(<rect width="30" height="30" fill="#F00"/><rect width="10" height="30" fill="#0F0"/>)", "10");
    // The two clips overlap in x from -3 to 1 and y from -1 to 1, pixels up to 369 across and from
    // 380 to 579 upwards. The white box lies outside both and shows that each pop takes its clip
    // away.
    sketch([](Painter& painter) {
        painter.pushClip({{-3, -1}, {1, 3}});
        painter.pushClip({{-3, -3}, {3, 1}});
        // A border of 10 at 0.02 is 0.2 units, or 20 pixels, so green covers 70 to 89. Plain
        // stretching would carry it to about 203 and turn pixel 110 green.
        painter.drawSliced(Art("card"), {}, {Vec2(-2), Vec2(2)}, {}, 0.02f);
        painter.popClip();
        painter.popClip();
        painter.fill({}, {{0, 3}, {1, 4}}, Color::white());
    });
    display.draw();
    const std::tuple<int, int, std::uint32_t> cases[] = {
        {85, 480, 0x00FF00},  {110, 480, 0xFF0000}, {369, 579, 0xFF0000}, {370, 480, 0x0000FF},
        {270, 580, 0x0000FF}, {270, 379, 0x0000FF}, {300, 800, 0xFFFFFF},
    };
    for (const auto& [x, y, expected] : cases) {
        EXPECT_EQ(display.pixel(x, y), expected) << x << " " << y;
    }
    display.draw();
    EXPECT_EQ(display.stats().drawCalls, 1);
}

TEST_F(DrawingTest, EndlessBitmapsStayWithinBoundsAndSpoilNothingElse) {
    image(R"(art="red")");
    std::uint64_t key = 0;
    sketch([&key](Painter& painter) {
        // The reference is taken before the bitmaps are added and used after them, so making room
        // must not move or free a picture of the current frame.
        const Picture& first = painter.picture(Art("green"), Vec2(1));
        painter.addBitmap(++key, Bitmap(Pixels(900, 500)));
        // The key rises by two each time the strokes run, so every tenth run, beginning with the
        // first, adds a bitmap 1100 wide instead of 10.
        const int width = key % 20 == 1 ? 1100 : 10;
        painter.addBitmap(++key, Bitmap(Pixels(width, 1000)));
        painter.draw(first, {}, {Vec2(1), Vec2(2)});
    });
    for (int frame = 0; frame < 80; ++frame) {
        ASSERT_EQ(drawnCenter(), 0xFF0000u);
        ASSERT_EQ(display.pixel(420, 630), 0x00FF00u);
        // At four bytes a pixel, 80 bitmaps of 900 by 500 alone would come to 144 million bytes,
        // so old ones have to be dropped to stay below this.
        ASSERT_LT(display.stats().textureBytes, 60u << 20);
    }
}

TEST_F(DrawingTest, PreparedArtIsReadyAndIsFreedWithItsLastSet) {
    ArtSet world(Art::inFolder("Art/Desert/Obstacles"), 200);
    // Both sets hold the red square, so it has to survive when the other one is emptied.
    const ArtSet common({Art("red")}, camera.pixelsPerUnit());
    // Prepared at the camera's own scale, the size at which the images are then drawn, so the
    // draws below need no new picture.
    world = ArtSet({Art("Art/Desert/Rows/sand_1"), Art("red")}, camera.pixelsPerUnit());
    display.draw();
    image(R"(art="Art/Desert/Rows/sand_1")");
    image(R"(art="red")");
    EXPECT_EQ(drawnCenter(), 0xFF0000u);
    EXPECT_EQ(display.stats().newPictures, 0);

    const std::size_t withWorld = display.stats().textureBytes;
    // The image has to stop being drawn before its set goes, or the next frame would need its
    // picture again.
    scenes().find<VectorImage>()->setEnabled(false);
    world = {};
    EXPECT_EQ(drawnCenter(), 0xFF0000u);
    EXPECT_EQ(display.stats().newPictures, 0);
    EXPECT_LT(display.stats().textureBytes, withWorld - (1u << 20));
}

TEST_F(DrawingTest, AScreenThatHasGoneLeavesOnlyWhatTheNextFrameDraws) {
    // At scale 12 the square is 1200 pixels across, large enough for its going to free more than a
    // megabyte.
    VectorImage& gone = image(R"(art="green")", R"(scale="12")");
    image(R"(art="red")");
    display.draw();
    const std::size_t withBoth = display.stats().textureBytes;
    gone.setEnabled(false);
    // The next frame only shows what is still in use, so its memory is unchanged. The frame after
    // that is the first without the large picture, and the red one stays without being rasterised
    // again.
    Atlas::current()->dropUnusedAfterNextFrame();
    display.draw();
    EXPECT_EQ(display.stats().textureBytes, withBoth);
    display.draw();
    EXPECT_LT(display.stats().textureBytes, withBoth - (1u << 20));
    EXPECT_EQ(drawnCenter(), 0xFF0000u);
    EXPECT_EQ(display.stats().newPictures, 0);
}

// A prepared picture is stretched to whatever size is asked for, soft edges included, rather than
// holding up a frame. The sizes it was shown at are remembered, so preparing the same art again
// yields pictures that suit them.
TEST_F(DrawingTest, PreparedArtIsNeverRasterisedByADrawAndTheNextPreparationCatchesUp) {
    writeArt("half", "-25 -25 50 50", R"(<rect x="-25" y="-25" width="50" height="25" fill="#F00"/>)");
    ArtSet prepared({Art("half")}, camera.pixelsPerUnit());
    Object& shown = image(R"(art="half")").object();
    display.draw();
    int rasterised = 0;
    for (const float scale : {0.2f, 3.0f, 6.0f}) {
        shown.setLocalScale(Vec3(scale));
        display.draw();
        rasterised += display.stats().newPictures;
        // The red half is 50 * scale pixels tall and starts at 480. Testing some 20 * scale above
        // that keeps clear of the blurred edge at each size.
        EXPECT_EQ(display.pixel(270, 482 + static_cast<int>(20 * scale)), 0xFF0000u) << scale;
    }
    EXPECT_EQ(rasterised, 0);
    EXPECT_EQ(Atlas::current()->rasterisedWhileDrawing(), 0);

    prepared = ArtSet({Art("half")}, camera.pixelsPerUnit());
    display.draw();
    // The new pictures are counted by the first draw after the preparation; later draws at 3 and 6
    // find them ready.
    EXPECT_GE(display.stats().newPictures, 1);
    shown.setLocalScale(Vec3(3));
    display.draw();
    shown.setLocalScale(Vec3(6));
    display.draw();
    EXPECT_EQ(display.stats().newPictures, 0);
    // Sharp: the edge between the colours falls within a pixel.
    EXPECT_EQ(display.pixel(270, 481), 0xFF0000u);
    EXPECT_EQ(display.pixel(270, 478), 0x0000FFu);
}

TEST_F(DrawingTest, ArtFirstMetInAFrameIsAllDrawnInThatFrame) {
    // Four world units across, large enough to be rasterised in bands of rows; a band with the wrong rows
    // would misplace the stripes. A file this long is slow enough to rasterise that the frame is drawn again.
    writeArt("stripes", "-100 -100 200 200",
             R"(<rect x="-100" y="-100" width="200" height="200" fill="#F00"/>
        <rect x="-100" y="-40" width="200" height="20" fill="#0F0"/>
        <g opacity="0.5"><rect x="-100" y="60" width="200" height="20" fill="#00F"/></g>
        <!--)" + std::string(24000, 'x') +
                 "-->");
    image(R"(art="stripes")");
    image(R"(art="green")", R"(position="0 4")");
    image(R"(art="red")", R"(position="2.5 -4")");
    display.draw();
    // One art unit is 2 pixels here, and y points down in the file. The stripe from -40 to -20
    // therefore shows at 520 to 560, with red below it at 500. Pixel (100, 100) lies outside all
    // three images.
    const std::tuple<int, int, std::uint32_t> cases[] = {
        {270, 480, 0xFF0000}, {270, 540, 0x00FF00}, {270, 500, 0xFF0000},
        {270, 880, 0x00FF00}, {520, 80, 0xFF0000},  {100, 100, 0x0000FF},
    };
    for (const auto& [x, y, expected] : cases) {
        EXPECT_EQ(display.pixel(x, y), expected) << x << " " << y;
    }
    // Half blue over red, on both sides of where the bands meet.
    for (int y = 322; y < 360; y += 4) {
        const std::uint32_t shown = display.pixel(270, y);
        EXPECT_NEAR(shown >> 16, 0x80, 1) << y;
        EXPECT_EQ(shown >> 8 & 0xFF, 0u) << y;
        EXPECT_NEAR(shown & 0xFF, 0x80, 1) << y;
    }
    // One picture for each image, counted once although the frame is drawn a second time.
    EXPECT_EQ(display.stats().newPictures, 3);
    EXPECT_EQ(Atlas::current()->rasterisedWhileDrawing(), 3);
}

// Each strip is too wide to share a shelf with another, and taller than the least room that packing leaves.
// The second must fit in the room left when the first was packed, so that a family of like pictures arriving
// frame by frame, as a screen opens, moves the shared page once rather than once a frame.
TEST_F(DrawingTest, PackingLeavesRoomForAnotherPictureAsTallAsTheLast) {
    // 550 by 150 art units are 11 by 3 world units, so each strip needs 1100 by 300 pixels.
    writeArt("strip", "-275 -75 550 150", R"(<rect x="-275" y="-75" width="550" height="150" fill="#F00"/>)");
    writeArt("other strip", "-275 -75 550 150",
             R"(<rect x="-275" y="-75" width="550" height="150" fill="#0F0"/>)");
    image(R"(art="strip")");
    display.draw();
    EXPECT_EQ(drawnCenter(), 0xFF0000u);
    const std::size_t withOne = display.stats().textureBytes;
    image(R"(art="other strip")");
    EXPECT_EQ(drawnCenter(), 0x00FF00u);
    EXPECT_EQ(display.stats().newPictures, 1);
    // The second strip was rasterised, yet the textures did not grow: it went into room already
    // there.
    EXPECT_EQ(display.stats().textureBytes, withOne);
}

TEST_F(DrawingTest, SolidArtIsDrawnFromOnePixelAtAnySize) {
    content.write("veil.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-25 -25 50 50" data-solid="true">
        <rect x="-25" y="-25" width="50" height="50" fill="#FFFFFF"/></svg>)");
    // An empty frame first, so that the texture size noted next includes what the display needs by
    // itself.
    display.draw();
    const std::size_t before = display.stats().textureBytes;
    const ArtSet prepared({Art("veil")}, camera.pixelsPerUnit());
    // 4000 pixels across, enough to cover the whole view, which the corner pixel below confirms.
    // White art takes on the image's colour unchanged.
    image(R"(art="veil" color="#00FF00")", R"(scale="40")");
    EXPECT_EQ(drawnCenter(), 0x00FF00u);
    EXPECT_EQ(display.pixel(2, 2), 0x00FF00u);
    EXPECT_EQ(display.stats().newPictures, 0);
    EXPECT_EQ(display.stats().textureBytes, before);
}

TEST_F(DrawingTest, AWideSurfaceIsPillarboxed) {
    display.resize({1000, 800});
    display.draw();
    // The view widens to three quarters of the height, 600 of 800, and no further. The remaining
    // 400 is split into bars of 200, so the game covers pixels 200 to 799.
    EXPECT_THAT(screen::size(), IsAt(Vec2(600, 800)));
    EXPECT_EQ(display.pixel(199, 400), 0x000000u);
    EXPECT_EQ(display.pixel(200, 400), 0x0000FFu);
    EXPECT_EQ(display.pixel(800, 400), 0x000000u);
    // The bars take the colour the game chooses, and the middle keeps its camera's.
    screen::setBarColour(Color::parse("#3B2C70"));
    display.draw();
    EXPECT_EQ(display.pixel(199, 400), 0x3B2C70u);
    EXPECT_EQ(display.pixel(200, 400), 0x0000FFu);
    EXPECT_EQ(display.pixel(800, 400), 0x3B2C70u);
}

} // namespace
