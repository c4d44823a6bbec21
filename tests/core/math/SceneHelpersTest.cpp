/*
 * Checks the helpers that need live scene objects: world rectangles, bound event calls, removal of
 * children and the conversion from canvas to world. Objects are created directly or spawned from
 * markup, and frames are stepped by hand wherever a result depends on the end of a frame.
 */
#include "core/files/SystemHelper.h"
#include "core/math/MathfE.h"
#include "engine/scene/Rect.h"
#include "engine/types/Event.h"
#include "support/EngineTest.h"

using engine::Object;
using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, AWorldRectFollowsPositionAndScale) {
    Object& object = Object::create("Card");
    auto& rect = object.add<engine::Rect>();
    rect.setSize({4, 2});
    object.setLocalScale({2, 3, 1});
    object.setPosition({10, 20, 0});
    // The size of 4 by 2 is scaled to 8 by 6 around the position, so the lower corner is (10 - 4,
    // 20 - 3).
    EXPECT_THAT(MathfE::GetWorldRect(rect).min, IsAt(engine::Vec2(6, 17)));
    EXPECT_THAT(MathfE::GetWorldRect(rect).size(), IsAt(engine::Vec2(8, 6)));
}

TEST_F(SceneHelpersTest, ABoundCallIsFoundByItsExactType) {
    engine::Event event;
    event.calls().push_back({Object::create("Card").add<engine::Rect>(), "setEnabled"});
    EXPECT_TRUE(MathfE::ContainsMethodCall(&event, typeid(engine::Rect), "setEnabled"));
    // Rect is a Component, but a base class does not count as a match.
    EXPECT_FALSE(MathfE::ContainsMethodCall(&event, typeid(engine::Component), "setEnabled"));
    EXPECT_FALSE(MathfE::ContainsMethodCall(&event, typeid(engine::Rect), "remove"));
}

TEST_F(SceneHelpersTest, ChildrenGoAtTheEndOfTheFrameOrAtOnce) {
    Object& parent = Object::create("List");
    for (const bool immediate : {false, true}) {
        Object::create("First", &parent);
        Object::create("Second", &parent);
        SystemHelper::destroyChildren(parent, immediate);
        // Without `immediate` the children remain attached until the frame ends, so code that runs
        // in the same frame still sees them.
        EXPECT_EQ(parent.children().size(), immediate ? 0u : 2u);
        stepFrames(1);
        EXPECT_TRUE(parent.children().empty());
    }
}

TEST_F(SceneHelpersTest, AnElementOfACanvasStandsOverThePointOfTheFieldThatTheCameraShowsBeneathIt) {
    Object& loose = spawn(R"(<Object><Rect/></Object>)");
    // The conversion needs both a canvas above the object and a camera, and throws while either is
    // absent.
    EXPECT_THROW(MathfE::ConvertUIToViewportToWorldSpace(loose), std::runtime_error);
    spawn(R"(<Object><Canvas reference="2000"/><Object name="Middle"><Rect/></Object></Object>)");
    Object& middle = *engine::Ref<Object>(engine::scenes().findNamed("Middle"));
    EXPECT_THROW(MathfE::ConvertUIToViewportToWorldSpace(middle), std::runtime_error);

    spawn(R"(<Object position="3 4 -100"><Camera/></Object>)");
    stepFrames(1);
    const engine::Vec3 under = MathfE::ConvertUIToViewportToWorldSpace(middle);
    // The element sits in the middle of the canvas, so the point beneath it is the one the camera
    // looks at. Only x and y come from the camera; z stays the element's own.
    EXPECT_THAT(engine::Vec2(under), IsAt(engine::Vec2(3, 4)));
    EXPECT_EQ(under.z, middle.position().z);
}
