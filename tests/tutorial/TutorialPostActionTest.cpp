/*
 * Boots the game and checks which screens are up after a step's "goto_daily_level" action: the
 * events panel and the bottom bar, without the top bar or the map. Each change of screens gets a
 * second and a half to finish before it is judged.
 */
#include "screens/daily/EventsPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "support/BootedGameTest.h"
#include "tutorial/TutorialDefinition.h"
#include "tutorial/TutorialPanel.h"

namespace {

class TutorialPostActionTest : public BootedGameTest {
protected:
    // Null, for a panel the helper does not know, counts as not onscreen, and so does one that is
    // still moving.
    static bool isOnscreen(std::string_view path) {
        const PanelMover* panel = PanelHelper::instance()->panelWithResourcePath(path);
        return panel && panel->panelState() == PanelMoverState::onscreen;
    }
};

TEST_F(TutorialPostActionTest, TheDailyLevelsStepEndsOnTheirScreenWithTheBottomBarAlone) {
    boot();
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    stepSeconds(1.5);
    // Without the top bar here, its absence at the end would say nothing about the action.
    ASSERT_TRUE(isOnscreen("UI/TopEdgeNavigation")) << "the map, where the step starts, has the top bar";
    // Built by hand, because the action is run directly and no notification has to complete the
    // step.
    auto step = std::make_shared<TutorialDefinition>();
    step->tutorialID = "dailyLevels";
    step->postActionKey = "goto_daily_level";

    TutorialPanel::doPostAction(step);
    stepSeconds(1.5);
    EXPECT_TRUE(isOnscreen(EventsPanel::resourcePath));
    EXPECT_TRUE(isOnscreen("UI/BottomEdgeNavigation"));
    EXPECT_FALSE(isOnscreen("UI/TopEdgeNavigation"));
    EXPECT_FALSE(isOnscreen(YorvWorldPanel::resourcePath));
}

} // namespace
