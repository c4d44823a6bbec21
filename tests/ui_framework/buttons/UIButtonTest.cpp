/*
 * Checks how a button reacts to taps, to a bound value and to its toggle group, and what becomes
 * of a plain button that is converted. One helper shows a single button where the taps land; the
 * other builds three toggles in a group, clicks them by index and returns their states as text.
 * Tests that depend on the cooldown, the disabling event or the conversion start the manager
 * first, since its config carries those settings.
 */
#include "engine/ui/CanvasGroup.h"
#include "support/FrameworkTest.h"
#include "ui_framework/buttons/UIButtonToggleGroup.h"

using namespace Corvane::Pulsira;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct UIButtonTest : FrameworkTest {
    void showButton(std::string_view attributes) {
        show(fmt::format(
            R"(<Object name="Go"><Rect size="200"/><CanvasGroup/><Button/><UIButton {}/></Object>)",
            attributes));
    }

    /// Clicks these of three toggles in a new group, and answers their states, such as "011".
    std::string statesAfter(std::string_view group, std::initializer_list<int> clicks) {
        const std::string toggle = R"(<Object><Button/><UIButton useToggling="true"/></Object>)";
        const auto buttons =
            spawn(fmt::format("<Object><UIButtonToggleGroup {0}/>{1}{1}{1}</Object>", group, toggle))
                .findAllInChildren<UIButton>();
        // Lets the group start, so that an initial selection is in place before the clicks.
        stepFrames(1);
        for (const int index : clicks) {
            buttons[index]->PerformClick();
        }
        std::string states;
        for (const UIButton* button : buttons) {
            states += button->toggle_IsOn() ? '1' : '0';
        }
        return states;
    }
};

TEST_F(UIButtonTest, ATapRunsItsEffectsInOrderAndCoolsDown) {
    startManager(
        R"(<configAsset defaultButtonsCooldown="0.3" uiButtonClicked="Clicked" uiButtonsDisabler="Off"/>)");
    showButton(R"(eventSenders="Sent" actionsAfterAnimation="true" clickAnimation="Transitions/PopIn")");
    the<UIButton>("Go").AddNewAction([this] { heard.emplace_back("action"); });
    listenTo({"Sent", "Clicked"});
    // Scaled time stands still from here, yet the cooldown ends after 0.3 s, so it has to run on
    // unscaled time.
    engine::time::setScale(0);

    tapAt({0, 0});
    // Falls within the cooldown of the first tap and is dropped, which is why each effect is heard
    // once.
    tapAt({0, 0});
    stepSeconds(0.3);
    EXPECT_THAT(heard, ElementsAre("action", "Clicked", "Sent"));
    EXPECT_TRUE(the<UIButton>("Go").ButtonCanBeClicked(false));

    PLSR::Send("Off");
    EXPECT_FALSE(the<UIButton>("Go").ButtonCanBeClicked(false));
    // Passing true ignores the disabling event.
    EXPECT_TRUE(the<UIButton>("Go").ButtonCanBeClicked(true));
}

TEST_F(UIButtonTest, FollowsItsBindingOnlyWhenThatChangesAndUntilItIsDestroyed) {
    startManager();
    bool online = false;
    int reads = 0;
    PLSR::Responder("Online", [&] {
        ++reads;
        return online;
    });
    showButton(R"(interactiblityBinding="Online" eventSenders="Sent")");
    listenTo({"Sent"});
    the<UIButton>("Go").PerformClick();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(the<engine::CanvasGroup>("Go").alpha(), 0.5f);

    online = true;
    stepFrames(1);
    EXPECT_TRUE(the<engine::Button>("Go").isInteractable());
    the<UIButton>("Go").SetInteractive(false);
    // The binding still answers true, as in the frame before, so it does not undo the call above;
    // only a changed answer is applied.
    stepFrames(1);
    EXPECT_FALSE(the<engine::Button>("Go").isInteractable());

    named("Go").destroyNow();
    // Counting starts again after the destruction, so a single further read of the binding would
    // show.
    reads = 0;
    stepFrames(2);
    EXPECT_EQ(reads, 0);
}

TEST_F(UIButtonTest, AToggleGroupKeepsItsLimit) {
    EXPECT_EQ(statesAfter("", {0, 2}), "001");
    EXPECT_EQ(statesAfter("", {0, 0}), "000");
    // The second click would leave nothing selected, so the toggle stays on.
    EXPECT_EQ(statesAfter(R"(alwaysOneSelected="true")", {0, 0}), "100");
    EXPECT_EQ(statesAfter(R"(maxSelected="2")", {0, 1, 2}), "011");
    // Over the limit, the lowest index goes off and not the oldest click. Here 1 and 2 are on and
    // clicking 0 makes three, so 0 itself goes off again; dropping the oldest would give "101".
    EXPECT_EQ(statesAfter(R"(maxSelected="2")", {1, 2, 0}), "011");
    // Index 5 is reported and skipped, while index 0 is still selected.
    EXPECT_EQ(statesAfter(R"(initialSelection="true" indexes="0, 5")", {}), "100");
    EXPECT_THAT(logs.takeErrors(), ElementsAre("Index out of range."));
}

TEST_F(UIButtonTest, AConvertedButtonMakesItsCallsWithoutTheirArguments) {
    startManager(R"(<configAsset convertAllButtonsToUIButtons="true"/>)");
    content.write("Scenes/Plain.xml", R"xml(<Scene><Object name="Lamp"/>
        <Object name="Go"><Button onClick="Lamp.setActive(true)"/></Object></Scene>)xml");
    engine::scenes().loadNow("Plain", engine::LoadMode::Additive);
    the<engine::Button>("Go").click();
    // The lamp starts active and the call asks for true, so an inactive lamp proves that the call
    // was made, but without its argument.
    EXPECT_FALSE(named("Lamp").isActive());
}

} // namespace
