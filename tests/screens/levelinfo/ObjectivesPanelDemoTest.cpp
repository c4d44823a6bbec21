/*
 * Checks the page shown before a level starts: whether the level is locked, for sale or playable,
 * whether the team can run, and where its buttons lead. Most tests change the level, roster or
 * wallet controllers and then call open, because the page takes up that state as it is shown. The
 * assertions read both the page's objects, through part, and the controllers, so what is displayed
 * and what is stored are each covered.
 */
#include "screens/levelinfo/ObjectivesPanelDemo.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/map/ObjectivesCharacterDisplay.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "state/time/CloudTime.h"
#include "support/RunTest.h"
#include "support/SourceFolder.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <fstream>

namespace {

namespace keys = CharacterSaveKeys;

class ObjectivesPanelDemoTest : public RunTest {
protected:
    ObjectivesPanelDemoTest() {
        // The desert's two levels alone, the first of them open.
        std::ifstream road(sourcePath("tests/fixtures/road/Config/config.json"));
        // Reads the whole fixture file into a string; the empty braces are the end iterator.
        content.write("Config/config.json", std::string(std::istreambuf_iterator<char>(road), {}));
        content.write(
            "Templates/Cards/WinMember.xml",
            R"(<Object template="Templates/Cards/Member"><ObjectivesCharacterDisplay isForGameWin="true"/></Object>)");
    }

    void open(std::string_view level) {
        // Ends the run and clears the panels first, so that a test can call open repeatedly and
        // see the page for the current state. The last step gives the page time to come in.
        run().SilentKillGame(true);
        PanelHelper::clearAll(true);
        stepFrames(1);
        ObjectivesPanelDemo::showLevel(level);
        stepSeconds(1);
    }

    static engine::Object& part(std::string_view path) {
        // Looks the page up on each call, so nothing found before an open is used after it. A page
        // must exist, so open comes first.
        return *engine::scenes().find<ObjectivesPanelDemo>()->object().findChild(path);
    }
    static bool playable() {
        const engine::Object& play = part("Page/Actions/Playable/Play");
        return play.isActive() && play.get<engine::Button>()->isInteractable();
    }
    static bool locked() { return part("Page/Actions/Locked").isActive(); }
    static LevelSaveController& levels() { return *LevelSaveController::instance(); }
    static CharacterSaveController& roster() { return *CharacterSaveController::instance(); }
};

TEST_F(ObjectivesPanelDemoTest, ALevelIsLockedUntilItsRequirementIsCompletedAndThenForSaleOrOpen) {
    open("desertlevel02");
    EXPECT_TRUE(locked());
    EXPECT_TRUE(part("Page/Actions/Locked/Closed").isActive());
    EXPECT_FALSE(playable());

    levels().SetLevelValue("desertlevel01", "completed", true);
    // The road has two levels, so index 1 is desertlevel02. A price of 5 puts it up for sale once
    // the first level is completed; at 0 opening the page unlocks it by itself.
    levels().levelsInOrder[1].unlockCost = 5;
    open("desertlevel02");
    EXPECT_TRUE(part("Page/Actions/Locked/Buy").isActive());
    EXPECT_FALSE(playable());

    levels().levelsInOrder[1].unlockCost = 0;
    open("desertlevel02");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(playable());
    EXPECT_TRUE(levels().IsLevelUnlocked("desertlevel02"));
}

TEST_F(ObjectivesPanelDemoTest, BuyingALevelOpensItAtOnceWhetherOrNotTheBackendAnswers) {
    levels().SetLevelValue("desertlevel01", "completed", true);
    levels().levelsInOrder[1].unlockCost = 5;
    WealthController::instance()->AddLocalValues(0, 8, 0, 0);
    open("desertlevel02");
    // Read after the top-up, so the purchase alone makes the difference. Two clicks must cost 5
    // stars, not 10.
    const std::int64_t stars = WealthController::instance()->starCount();

    part("Page/Actions/Locked/Buy").get<engine::Button>()->click();
    part("Page/Actions/Locked/Buy").get<engine::Button>()->click();
    // Checked before any time has passed: the level is unlocked within the click itself, and only
    // the page needs a moment to follow.
    EXPECT_TRUE(levels().IsLevelUnlocked("desertlevel02"));
    EXPECT_EQ(WealthController::instance()->starCount(), stars - 5);
    stepSeconds(0.5);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(playable());
}

TEST_F(ObjectivesPanelDemoTest, EveryMemberWhoseCooldownIsOverIsRestoredAndPlayComesBack) {
    // The first-time tutorial would leave lives alone.
    for (std::string_view id : {"delvi", "ivon"}) {
        const CharacterPtr member = roster().GetCharacterID(id);
        roster().SetCharacterInt(member, keys::currLives, 0);
        // Starting at 0 and lasting 600 seconds, the cooldown ended long before the current time,
        // so opening the page restores the lives.
        roster().SetCharacterInt(member, keys::currCooldownStart, 0);
        roster().SetCharacterInt(member, keys::currCooldownLength, 600);
    }
    open("desertlevel01");
    EXPECT_GT(roster().GetCharacterLives(roster().GetCharacterID("delvi")), 0);
    EXPECT_GT(roster().GetCharacterLives(roster().GetCharacterID("ivon")), 0);
    EXPECT_TRUE(playable());
}

TEST_F(ObjectivesPanelDemoTest, AMemberStillWaitingKeepsPlayAwayUntilTheWaitIsOver) {
    const CharacterPtr member = roster().GetCharacterID("ivon");
    open("desertlevel01");
    roster().SetCharacterInt(member, keys::currLives, 0);
    // The wait starts now and lasts 30 seconds. One resting member is enough to withhold play;
    // after 31 more seconds the open page brings the button back without being shown again.
    roster().SetCharacterInt(member, keys::currCooldownStart,
                             static_cast<int>(CloudTime::UtcTime().wholeUnixSeconds()));
    roster().SetCharacterInt(member, keys::currCooldownLength, 30);
    open("desertlevel01");
    EXPECT_FALSE(playable());
    EXPECT_TRUE(part("Page/Actions/Playable/Resting").isActive());
    stepSeconds(31);
    EXPECT_TRUE(playable());
}

TEST_F(ObjectivesPanelDemoTest, BackWithNothingBelowGoesToTheWorldMap) {
    open("desertlevel01");
    logs.takeErrors();
    part("Back").get<engine::Button>()->click();
    stepSeconds(1);
    const PanelMover* map = PanelHelper::instance()->panelWithResourcePath(YorvWorldPanel::resourcePath);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->panelState(), PanelMoverState::onscreen);
}

TEST_F(ObjectivesPanelDemoTest, TheWaysToTheCharacterScreenBringTheBottomBarWithIt) {
    const auto isOnscreen = [](std::string_view path) {
        const PanelMover* panel = PanelHelper::instance()->panelWithResourcePath(path);
        return panel && panel->panelState() == PanelMoverState::onscreen;
    };
    // Both ways look up the page when they are called, not here, because open runs before each of
    // them.
    const std::function<void()> ways[] = {
        [] { engine::scenes().find<ObjectivesPanelDemo>()->characterButtonWasPressed(); },
        [] { part("Page/Card/Team/Member1/Swap").get<engine::Button>()->click(); },
    };
    for (const auto& way : ways) {
        open("desertlevel01");
        way();
        stepSeconds(1.5);
        EXPECT_TRUE(isOnscreen("UI/CharSelectPanelTEST"));
        EXPECT_TRUE(isOnscreen("UI/BottomEdgeNavigation"));
        EXPECT_FALSE(isOnscreen(ObjectivesPanelDemo::resourcePath));
    }
}

TEST_F(ObjectivesPanelDemoTest, EachRunsResultsAddTheirExperienceAndOnlyAReplayAddsNone) {
    auto& card =
        *engine::instantiate(*engine::Ref<engine::Object>(engine::loadTemplate("Templates/Cards/WinMember")))
             .get<ObjectivesCharacterDisplay>();
    const CharacterPtr member = roster().GetCharacterID("delvi");
    // Each call with an amount adds it, so 10 and 10 make 20 even for the same member; the call
    // without one leaves the experience at 20.
    card.SetDisplay(member, true, 10);
    card.SetDisplay(member, true, 10);
    EXPECT_EQ(roster().GetCharacterXP(member), 20);
    card.SetDisplay(member);
    EXPECT_EQ(roster().GetCharacterXP(member), 20);
}

} // namespace
