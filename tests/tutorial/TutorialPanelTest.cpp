/*
 * Drives the tutorial overlay through steps that open, replace each other, close, scroll to an
 * element or take over a button press. The constructor defines three steps, each completed by a
 * single notification, so a test brings one up by posting that notification and letting the panel
 * settle. Two records tell the outcomes apart: the overlay's current definition shows which step
 * is up, and the closed list shows which steps ran their close.
 */
#include "tutorial/TutorialPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tutorial/TutorialElement.h"
#include "tutorial/TutorialFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TutorialPanelTest : public TutorialFixture {
protected:
    TutorialPanelTest() {
        // Listening starts before a step can open, so no closing is missed.
        hearClosedSteps();
        // Each opens its overlay as the game starts; "late" closes by itself after three seconds.
        define("first||||TutorialStartGame|none|nextbutton|center|NONE|1");
        define("late||||TutorialLevelStart|none|none|bottom|NONE|1|3");
        define("quiet||||TutorialDeath|none|none|top|NONE|1");
        // Handlers are made from the definitions that exist at this moment, so this comes after
        // the define calls.
        start();
    }

    // Holds only when the overlay exists, has finished moving in and carries this step. The
    // instance is tested first, so the mover is not asked for before there is a panel.
    static bool overlayShows(std::string_view id) {
        const auto panel = TutorialPanel::instance();
        return panel && mover(TutorialPanel::resourcePath).panelState() == PanelMoverState::onscreen &&
               TutorialPanel::currentDefinition()->tutorialID == id;
    }
};

TEST_F(TutorialPanelTest, AStepThatCompletesWhileAnotherIsUpOpensOnceThatHasMovedOut) {
    NotificationServer::postNotification("GameStart");
    settle();
    ASSERT_TRUE(overlayShows("first"));
    // "first" is still up and nobody has closed it, so "late" has to push it out.
    NotificationServer::postNotification("GameDidStartNotification");
    settle();
    EXPECT_TRUE(overlayShows("late"));
    // Replaced, the first ran none of its close steps.
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(TutorialPanel::IsDisplayed());
}

TEST_F(TutorialPanelTest, ACloseUnderWayFinishesWithItsOwnStepAndThenOpensTheNext) {
    NotificationServer::postNotification("GameStart");
    settle();
    TutorialPanel::instance()->closeTutorial();
    // Posted without a frame after closeTutorial, so the close is still running. Unlike a replaced
    // step, "first" is therefore heard as closed before "late" opens.
    NotificationServer::postNotification("GameDidStartNotification");
    settle();
    EXPECT_THAT(closed, ElementsAre("first"));
    EXPECT_TRUE(overlayShows("late"));
}

TEST_F(TutorialPanelTest, AReplacedStepTakesItsTimerWithIt) {
    NotificationServer::postNotification("GameDidStartNotification");
    settle();
    ASSERT_TRUE(overlayShows("late"));
    NotificationServer::postNotification("CharacterDied");
    // Four seconds outlast the three after which "late" would close itself. A timer left running
    // would now take down "quiet", which has no time limit of its own.
    stepSeconds(4);
    EXPECT_TRUE(overlayShows("quiet"));
    EXPECT_TRUE(closed.empty());
}

TEST_F(TutorialPanelTest, AStepWithoutADefinitionIsLoggedAndSkipped) {
    // A null definition is reported as an error and must not even create the panel.
    TutorialPanel::displayTutorial(nullptr);
    settle();
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("NULL Tutorial")));
    EXPECT_FALSE(TutorialPanel::IsDisplayed());
    EXPECT_FALSE(TutorialPanel::instance());
}

TEST_F(TutorialPanelTest, ARetryBringsTheElementToTheMiddleOfItsListAndThenOnByTheOffset) {
    // Ten rows of 200, 20 apart and 12 in from the ends: 2204 high, in a list that shows 900 of it.
    engine::Object& list = spawnTemplate("Widgets/ScrollList", canvas.get());
    list.rect()->setSize({400, 900});
    engine::Object& content = *list.findChild("Content");
    engine::Object* target = nullptr;
    for (int row = 0; row < 10; ++row) {
        engine::Object& made = engine::Object::create("Row", &content);
        made.add<engine::Rect>().setSize({400, 200});
        // Only the fifth row carries a button and a tutorial element, so the scroll has one
        // possible target.
        if (row == 4) {
            made.add<engine::Button>();
            auto& element = made.add<TutorialElement>();
            element.ftueIDList = {"first"};
            // Called once the IDs are in the list; the element can then be found under "first".
            element.ForceOnEnable();
            target = &made;
        }
    }
    stepFrames(1);
    ASSERT_EQ(controller().GetTutorialElement("first"), target->get<TutorialElement>());
    NotificationServer::postNotification("GameStart");
    settle();

    auto& scroller = *list.get<engine::ScrollView>();
    // Position 1 is the top of the list, so travelling down subtracts from it.
    scroller.setNormalizedPosition(1);
    // The middle of the fifth row lies four steps of 220, the inset of 12 and half a row of 100
    // down: 880 + 12 + 100 = 992. With no offset the position becomes about 0.584.
    TutorialPanel::instance()->RetryCenterScrollOnElement(0);
    // The fifth row's middle, 992 from the top, stands at the view's middle, 450: 542 of the 1304 to travel.
    EXPECT_NEAR(scroller.normalizedPosition(), 1 - 542.0f / 1304, 0.001f);
    // A fifth of the travel further down.
    TutorialPanel::instance()->RetryCenterScrollOnElement(260.8f);
    // 260.8 of 1304 is 0.2, which brings the position to about 0.384.
    EXPECT_NEAR(scroller.normalizedPosition(), 1 - 542.0f / 1304 - 0.2f, 0.001f);
}

TEST_F(TutorialPanelTest, APressOnThePointedAtButtonClosesTheStepAndPressesTheButtonOnceItHasGone) {
    engine::Object& made = engine::Object::create("Price", canvas.get());
    made.add<engine::Rect>().setSize({200, 100});
    auto& button = made.add<engine::Button>();
    auto& element = made.add<TutorialElement>();
    element.ftueIDList = {"first"};
    element.ForceOnEnable();
    // Frame numbers are kept instead of a plain count, so the order of press and close can be
    // compared as well.
    std::vector<std::int64_t> pressedIn;
    button.onClick.listen([&pressedIn] { pressedIn.push_back(engine::time::frame()); });
    std::vector<std::int64_t> closedIn;
    const engine::Ref<engine::Object> ear = engine::Object::create("Ear");
    // The fixture's closed list holds only IDs, so a second observer notes the frame in which the
    // step was heard to close.
    NotificationServer::addObserver(*ear, "TutorialNextClicked", [&closedIn](const engine::Value&) {
        closedIn.push_back(engine::time::frame());
    });
    stepFrames(1);
    ASSERT_EQ(controller().GetTutorialElement("first"), &element);
    NotificationServer::postNotification("GameStart");
    stepSeconds(2);
    ASSERT_TRUE(overlayShows("first"));

    // As a tap or its key would.
    button.click();
    // While the step points at the button, a click closes the step first, and the button's own
    // listener has to wait.
    EXPECT_TRUE(pressedIn.empty()) << "pressed before the card has gone";
    settle();
    EXPECT_THAT(closed, ElementsAre("first"));
    // The held press is neither lost nor doubled.
    ASSERT_EQ(pressedIn.size(), 1);
    // The step is heard closed in the frame after the one in which the card went and the button was pressed.
    ASSERT_EQ(closedIn.size(), 1);
    EXPECT_EQ(closedIn.front(), pressedIn.front() + 1);

    // With no step pointing there, a press is the button's own.
    button.click();
    // No frame has passed since the click, so this press reached the listener at once, and no
    // further step was closed.
    EXPECT_EQ(pressedIn.size(), 2);
    EXPECT_THAT(closed, ElementsAre("first"));
}

TEST_F(TutorialPanelTest, TheOverlayShowsTheElementsThatItsStepNames) {
    NotificationServer::postNotification("GameStart");
    settle();
    const engine::Object& panel = mover(TutorialPanel::resourcePath).object();
    // The row of "first" names "center" and "nextbutton", so the Center card and its Next button
    // are active while Top stays off.
    EXPECT_TRUE(panel.findChild("Center")->isActive());
    EXPECT_FALSE(panel.findChild("Top")->isActive());
    EXPECT_TRUE(panel.findChild("Center/Card/Next")->isActive());
    EXPECT_TRUE(panel.findChild("Haze")->isActive());
    EXPECT_FALSE(panel.findChild("InputBlocker")->isActive());
}

} // namespace
