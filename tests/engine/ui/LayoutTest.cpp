/*
 * Checks where layouts put their children and how canvas, screen and field points translate into
 * one another. Tests build a tree from markup, let the layout run, and compare rounded edges or
 * positions with sums worked out by hand. Unless a pivot or position says otherwise, an object is
 * centred on its canvas, so a box 600 wide runs from -300 to 300.
 */
#include "engine/ui/Layout.h"

#include "support/InterfaceTest.h"

namespace engine {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    /// Left, bottom, right and top on the canvas.
    static std::array<long, 4> edges(std::string_view name) {
        const Box box = named(name).rect()->worldBounds();
        return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.max.x),
                std::lround(box.max.y)};
    }
};

using testing::ElementsAre;

TEST_F(LayoutTest, AScreenCanvasFollowsTheScreenByItsScaling) {
    Object& root = spawn("<Object><Canvas/></Object>");
    screen::setSize({540, 960});
    stepFrames(1);
    // By default the height is held at 2048: 960 / 2048 = 0.46875 pixels a unit, and 540 / 0.46875
    // = 1152.
    EXPECT_THAT(root.rect()->size(), IsAt(Vec2(1152, 2048)));

    // A last argument of 0 holds the width instead: 540 / 1080 = 0.5 pixels a unit, so the height
    // is 960 / 0.5 = 1920.
    root.get<Canvas>()->setScaling({1080, 2048}, 0);
    EXPECT_THAT(root.rect()->size(), IsAt(Vec2(1080, 1920)));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsInactiveAndIgnoredChildren) {
    show(R"(<Object><Rect size="600 100"/><Row padding="20 0" spacing="10" align="BottomLeft"/>
              <Object name="Icon"><Rect size="60 40" pivot="0 1"/></Object>
              <Object name="Hidden" active="false"><Rect size="300"/></Object>
              <Object name="Badge" position="5 5"><Rect size="10"/><LayoutItem ignore="true"/></Object>
              <Object name="Wide"><Rect size="0 20"/><LayoutItem grow="3"/></Object>
              <Object name="Tall"><Rect anchor="Fill"/></Object>
            </Object>)");
    stepFrames(2);
    // Of 600, the padding takes 40, the two gaps 20 and Icon 60, which leaves 480. Wide grows by 3
    // and Tall, anchored to fill, by 1, so they get 360 and 120. Hidden and Badge take neither
    // room nor a gap.
    EXPECT_THAT(edges("Icon"), ElementsAre(-280, -50, -220, -10));
    EXPECT_THAT(edges("Wide"), ElementsAre(-210, -50, 150, -30));
    EXPECT_THAT(edges("Tall"), ElementsAre(160, -50, 280, 50));
    EXPECT_THAT(edges("Badge"), ElementsAre(0, 0, 10, 10));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentInOnePassAndShrinkAgain) {
    show(R"(<Object name="List"><Rect size="340 0" pivot="0.5 1"/><Column padding="10" spacing="5"/>
              <FitContent axes="Height"/>
              <Object name="Header"><Rect anchor="FillWidth" size="0 50"/></Object>
              <Object name="Cards"><Rect anchor="FillWidth"/><Grid cell="100" spacing="10"/>
                <FitContent axes="Height"/>
                <Object name="First"><Rect/></Object><Object><Rect/></Object><Object><Rect/></Object>
                <Object name="Last"><Rect/></Object>
              </Object>
            </Object>)");
    // Cards is 320 wide, exactly three cells and two gaps, so four cards need two rows, 210 high.
    // The list is then 10 + 50 + 5 + 210 + 10 = 285.
    EXPECT_THAT(edges("List"), ElementsAre(-170, -285, 170, 0));
    EXPECT_THAT(edges("Header"), ElementsAre(-160, -60, 160, -10));
    EXPECT_THAT(edges("First"), ElementsAre(-160, -165, -60, -65));
    // Alone in its row, the last card is centred rather than put at the left.
    EXPECT_THAT(edges("Last"), ElementsAre(-50, -275, 50, -175));

    named("Last").setActive(false);
    // One call has to carry the change from the grid up to the list: with one row left, the height
    // is 10 + 50 + 5 + 100 + 10 = 175.
    layOut(named("List"));
    EXPECT_THAT(edges("List"), ElementsAre(-170, -175, 170, 0));
}

TEST_F(LayoutTest, AReversedRowStartsFromTheRight) {
    show(R"(<Object><Rect/><Row reversed="true"/><FitContent/>
              <Object name="First"><Rect size="100 20"/></Object><Object><Rect size="300 60"/></Object>
            </Object>)");
    // The row fits its content, 400 by 60, and so spans -200 to 200; the first child takes the
    // rightmost 100.
    EXPECT_THAT(edges("First"), ElementsAre(100, -10, 200, 10));
}

TEST_F(LayoutTest, PointsCarryOverBetweenTheFieldAndACanvas) {
    spawn(
        R"(<Object position="10 0 -10"><Camera orthographicSize="5"/><Object name="Gem" position="1 2 10"/></Object>)");
    show(R"(<Object name="Flyer" position="-400 600"><Rect/></Object>)");
    // The screen is 500 by 1000 here, at half a pixel a unit: 250 - 200 = 50 and 500 + 300 = 800.
    EXPECT_THAT(screenPointOf(named("Flyer")), IsAt(Vec2(50, 800)));
    // The camera sees 10 units in 1000 pixels. Gem is (1, 2) from its middle, thus (100, 200)
    // pixels or (200, 400) canvas units.
    EXPECT_THAT(positionOver(named("Flyer"), named("Gem")), IsAt(Vec3(200, 400, 0)));
    EXPECT_THAT(positionOver(named("Gem"), named("Flyer")), IsAt(Vec3(8, 3, 0)));
}

} // namespace
} // namespace engine
