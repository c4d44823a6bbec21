/*
 * Checks which objects pointer and key input reaches, and what their handlers hear of it. The
 * tests build canvases from markup, send input at points counted in canvas units from the canvas's
 * middle, and compare the outcome. Witness and Typist keep a running string, while showButtons()
 * makes its buttons push their names onto a shared list. Strings and list grow in order of
 * arrival, so a later expectation includes what earlier steps left there unless the test empties
 * them.
 */
#include "engine/ui/Dispatcher.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it hears.
class Witness : public Component, public PressHandler, public ClickHandler, public HoverHandler {
public:
    std::string heard;

private:
    void onPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void onPointerExit(const PointerEvent&) override { heard += "exit "; }
    void onPointerDown(const PointerEvent&) override { heard += "down "; }
    void onPointerUp(const PointerEvent&) override { heard += "up "; }
    void onPointerClick(const PointerEvent&) override { heard += "click "; }
};

// Text and key names run together in one string, which shows the order in which the two kinds
// arrived.
class Typist : public Selectable, public KeyboardHandler {
public:
    std::string typed;

private:
    void onKey(Key key) override { typed += enumName(key); }
    void onText(std::string_view text) override { typed += text; }
};

class DispatcherTest : public InterfaceTest {
protected:
    // A test may call this more than once, each call with canvas attributes of its own; clicks
    // from all of them land in the one list, in order.
    void showButtons(std::string_view objects, std::string_view canvasAttributes = "") {
        for (Button* button : show(objects, canvasAttributes).findAllInChildren<Button>()) {
            button->onClick.listen([this, name = button->object().name()] { clicks.push_back(name); });
        }
    }

    std::vector<std::string> clicks;
};

TEST_F(DispatcherTest, APressAndReleaseInOneFrameBothArrive) {
    show(R"(<Object name="Pad"><Object><Rect size="200"/><Image/></Object></Object>)");
    // The Image that gets hit belongs to Pad's child, so the events have to climb to the parent
    // for this to hear them.
    const Witness& witness = named("Pad").add<Witness>();
    tapAt({90, 90});
    EXPECT_EQ(witness.heard, "enter down up click ");
    EXPECT_TRUE(input().wasPointerPressed() && input().wasPointerReleased() && !input().isPointerHeld());
    EXPECT_TRUE(dispatcher().isPointerOverInterface());

    // The pointer still rests inside after the tap, so this press brings no second enter. The box
    // ends at 100, so a release at 110 is heard as exit and then up, without a click.
    pressAt({0, 0});
    releaseAt({110, 0});
    EXPECT_EQ(witness.heard, "enter down up click down exit up ");
    // The press came in an earlier frame than the release, so it no longer counts as new.
    EXPECT_FALSE(input().wasPointerPressed());
    EXPECT_FALSE(dispatcher().isPointerOverInterface());
}

TEST_F(DispatcherTest, ATapAndTheSearchForATapPointAgreeOnWhatIsReachable) {
    struct Case {
        const char* around;
        const char* after;
        bool reachable;
    };
    // The first string adds to Play's parent, the second to a later sibling that fills the canvas
    // in front of Play. Being seen is not what blocks a tap: a fully clear Image and a button that
    // is not interactable both stop it, while a disabled Image or Button lets it through.
    for (const auto& [around, after, reachable] : {
             Case{"", "", true},
             Case{"", R"(<Image color="#00000000"/>)", false},
             Case{"", R"(<Image hitTarget="false"/>)", true},
             Case{"", R"(<Image enabled="false"/>)", true},
             Case{"", R"(<Image/><CanvasGroup blocksHits="false"/>)", true},
             Case{"", R"(<Image/><Canvas sortingOrder="-1"/>)", true},
             Case{"", R"(<Image/><Canvas takesHits="false"/>)", true},
             Case{"", R"(<Button interactable="false"/>)", false},
             Case{"", R"(<Button enabled="false"/>)", true},
             Case{R"(<Canvas sortingOrder="1"/>)", "<Image/>", true},
             Case{R"(<Canvas enabled="false"/>)", "", false},
             Case{R"(<CanvasGroup interactable="false"/>)", "", false},
             Case{"<Mask/>", "", false},
         }) {
        SCOPED_TRACE(fmt::format("{} / {}", around, after));
        clicks.clear();
        // Play sits at -300 inside a parent at 300, which puts its middle at 0, under the tap. It
        // spans -100 to 100 and the parent only 250 to 350, so a Mask on the parent hides Play
        // entirely.
        showButtons(fmt::format(R"(<Object position="300 0"><Rect size="100"/>{}
                                     <Object name="Play" position="-300 0"><Rect size="200"/><Button/></Object>
                                   </Object>
                                   <Object><Rect anchor="Fill"/>{}</Object>)",
                                around, after));
        tapAt({0, 0});
        EXPECT_EQ(clicks.size(), reachable ? 1 : 0);
        EXPECT_EQ(findTapPoint(named("Play")).has_value(), reachable);
        {
            // Lives only within these braces, so that it is gone before the objects it was taken
            // from are destroyed.
            const HitTestSnapshot still;
            EXPECT_EQ(findTapPoint(named("Play")).has_value(), reachable) << "from a snapshot";
        }
        // Takes down the cover along with Play; otherwise the next case would meet a second Play
        // and the old cover.
        named("Play").parent()->parent()->destroyNow();
    }
}

TEST_F(DispatcherTest, ARoundMaskKeepsTapsFromWhatItHidesOutsideItsEllipse) {
    showButtons(R"(<Object><Rect size="200"/><Mask round="true"/>
                     <Object name="Play"><Rect size="200"/><Button/></Object>
                   </Object>)");
    // (80, 80) lies in the mask's box, but 113 from its middle, past the radius of 100.
    tapAt({80, 80});
    EXPECT_TRUE(clicks.empty());
    // About 85 from the middle, so inside the radius.
    tapAt({60, 60});
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(DispatcherTest, AButtonIsTappedInTheMiddleOfTheFaceItShowsAndNotWhenThatIsCovered) {
    showButtons(R"(<Object name="Play"><Rect size="400"/><Button/>
                     <Object name="Face" position="0 -100"><Rect size="200"/><Image/></Object>
                   </Object>
                   <Object name="Lid" position="0 200"><Rect size="400 200"/><Button/></Object>
                   <Object name="Away" position="900 0"><Rect size="400"/><Button/></Object>)");
    // Play's own box is centred on (0, 0), but the face it shows is centred on (0, -100), and that
    // is the point expected.
    const Vec2 point = findTapPoint(named("Play")).value();
    EXPECT_EQ(point, pixel({0, -100}));
    // The point is in pixels already, so it goes out as it is and not through tapAt(), which takes
    // canvas units.
    send({InputEvent::pointerDown(point), InputEvent::pointerUp(point)});
    EXPECT_THAT(clicks, ElementsAre("Play"));
    // Lid is the later sibling and so in front, hence first. Away begins at 700, off the screen,
    // and is left out.
    EXPECT_THAT(tappableButtons(), ElementsAre(&the<Button>("Lid"), &the<Button>("Play")));

    // Even with most of the button uncovered, a lid over the middle of its face takes the finger.
    named("Lid").setPosition({0, -150, 0});
    // Lid now spans -250 to -50 in height and covers the face's middle at -100, though Play stays
    // open from -50 up to 200.
    EXPECT_FALSE(findTapPoint(named("Play")));
    EXPECT_THAT(tappableButtons(), ElementsAre(&the<Button>("Lid")));
}

TEST_F(DispatcherTest, CanvasesAreHitByTheirOrderAndOnlyOnTheirLayers) {
    showButtons(R"(<Object name="Front"><Rect size="100"/><Button/></Object>
                   <Object name="Unseen" layer="Hidden"><Rect size="900"/><Button/></Object>)",
                R"(sortingOrder="5" layers="Default")");
    // This canvas is made later, yet the order of 5 keeps Front before it.
    showButtons(R"(<Object name="Back"><Rect size="400"/><Button/></Object>)");
    tapAt({0, 0});
    // Outside Front, which ends at 50, but inside both Unseen and Back. Unseen is on a layer its
    // canvas does not list, so Back gets the tap.
    tapAt({150, 0});
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));

    const HitTestSnapshot still;
    EXPECT_EQ(objectAt(pixel({0, 0})), &named("Front"));
    EXPECT_EQ(objectAt(pixel({150, 0})), &named("Back"));
}

TEST_F(DispatcherTest, AKeyPressesOnlyTheFrontmostButtonThatATapCouldReach) {
    showButtons(R"(<Object name="Pause" position="0 500"><Rect size="100"/><Button keys="Escape, P"/></Object>
                   <Object name="Close"><Rect size="100"/><Button keys="Escape"/></Object>
                   <Object name="Shade" active="false"><Rect anchor="Fill"/><Image/></Object>)");
    tapKey(Key::Escape);
    // A key that pressed a button is used up, and the rest of the game does not see it.
    EXPECT_FALSE(input().wasPressed(Key::Escape));
    // With Close out of the running, the same key falls to Pause, the next button that lists it.
    the<Button>("Close").setInteractable(false);
    tapKey(Key::Escape);
    // The shade now covers Pause, so P presses nothing and stays visible to the game.
    named("Shade").setActive(true);
    tapKey(Key::P);
    EXPECT_TRUE(input().wasPressed(Key::P));
    EXPECT_THAT(clicks, ElementsAre("Close", "Pause"));
}

TEST_F(DispatcherTest, ASelectedFieldTakesTheKeyboardUntilSomethingElseIsPressed) {
    showButtons(R"(<Object name="Field"><Rect size="100"/></Object>
                   <Object name="Go" position="0 500"><Rect size="100"/><Button keys="Enter"/></Object>)");
    const Typist& typist = named("Field").add<Typist>();
    tapAt({0, 0});
    // Enter is also the key of Go, yet while the field is selected it goes to the field alone.
    send({InputEvent::typed("é"), InputEvent::keyRepeat(Key::Left), InputEvent::keyDown(Key::Enter)});
    EXPECT_EQ(typist.typed, "éLeftEnter");
    EXPECT_THAT(clicks, IsEmpty());

    // An empty spot: pressing it is enough to take the selection from the field.
    tapAt({400, 0});
    tapKey(Key::Enter);
    EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(DispatcherTest, HandlersMayCloseOrDestroyTheirOwnObject) {
    // The markup holds a parenthesis followed by a quote, which would end a plain raw string,
    // hence the xml delimiter.
    show(R"xml(<Object name="Close"><Rect size="100"/><Button onClick="Close.setActive(false)"/></Object>
               <Object name="Bomb" position="0 500"><Rect size="100"/><Button/></Object>)xml");
    const Witness& witness = named("Close").add<Witness>();
    tapAt({0, 0});
    EXPECT_EQ(witness.heard, "enter down up click ");

    named("Bomb").add<Witness>();
    // Destroys the button's parent, and with it the button, while its click is still being raised.
    // The second tap then meets the emptied place, and the selection must not point at the dead
    // object.
    the<Button>("Bomb").onClick.listen([] { named("Bomb").parent()->destroyNow(); });
    tapAt({0, 500});
    tapAt({0, 500});
    EXPECT_EQ(selectedObject(), nullptr);
}

TEST_F(DispatcherTest, APressEndsWithoutAClickWhenItsTargetOrTheDispatcherIsSwitchedOff) {
    show(R"(<Object name="Pad"><Rect size="200"/><Image/></Object>)");
    Witness& witness = named("Pad").add<Witness>();
    pressAt({0, 0});
    dispatcher().setEnabled(false);
    releaseAt({0, 0});
    tapAt({0, 0});
    // The tap after the release adds nothing, as the dispatcher is off. Emptying the string lets
    // the second half start anew.
    EXPECT_EQ(std::exchange(witness.heard, ""), "enter down exit up ");

    dispatcher().setEnabled(true);
    pressAt({0, 0});
    // The object still hears exit and up after it is switched off, so a press it heard begin is
    // also heard to end.
    named("Pad").setActive(false);
    releaseAt({0, 0});
    EXPECT_EQ(witness.heard, "enter down exit up ");
}

TEST_F(DispatcherTest, AButtonIsSunkOnlyWhileThePressIsOnIt) {
    show(R"(<Object name="Play"><Rect size="200"/><Button sink="10"/></Object>)");
    pressAt({0, 0});
    EXPECT_EQ(the<Button>("Play").depth(), 10);
    // The pointer is still held here; leaving the box is enough to raise the button.
    moveTo({300, 0});
    EXPECT_EQ(the<Button>("Play").depth(), 0);
}

TEST_F(DispatcherTest, AToggleAndASliderReportTheirChanges) {
    show(R"(<Object name="Music" position="0 500"><Rect size="100"/>
              <Toggle shownWhenOn="Tick" onChange="Age.setActive"/><Object name="Tick"/>
            </Object>
            <Object name="Age" active="false"><Rect size="400 50"/>
              <Slider min="10" max="50" wholeNumbers="true" handle="Knob"/><Object name="Knob"><Rect/></Object>
            </Object>)");
    EXPECT_FALSE(named("Tick").isActive());
    // Has to come before the slider is used: the toggle passes its new state to Age.setActive, and
    // Age starts inactive.
    tapAt({0, 500});
    EXPECT_TRUE(named("Tick").isActive());

    std::vector<float> values;
    the<Slider>("Age").onChange.listen([&](const Value& value) { values.push_back(value.as<float>()); });
    // The slider spans -200 to 200, so -98 is 102 / 400 = 0.255 of the way, or 10 + 0.255 * 40 =
    // 20.2, rounded to 20. The knob goes to the rounded value's place, a quarter along, at -100.
    pressAt({-98, 0});
    EXPECT_THAT(named("Knob").position(), IsAt(Vec3(-100, 0, 0)));
    // Past the right end and well above the slider, the drag still counts and is held to the
    // maximum of 50. The release at 490 gives 50 again, so no third change is reported.
    moveTo({480, 300});
    releaseAt({490, 300});
    EXPECT_THAT(values, ElementsAre(20, 50));
}

} // namespace
} // namespace engine
