/*
 * Opens the daily missions panel over three defined missions and checks what its rows show and do:
 * progress, award, claiming, rerolling, their order in Arabic and the note that replaces them
 * before the day is known. Each row is an object named after its mission, and the helpers find
 * rows and their parts by path. Missions become active when the day arrives, so definitions come
 * before dayArrives and the panel is opened last.
 */
#include "screens/missions/DailyMissionsPanel.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Button.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/MissionFixture.h"
#include "progression/missions/MissionDisplay.h"
#include "progression/wallet/WealthController.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DailyMissionsPanelTest : public MissionFixture {
protected:
    DailyMissionsPanelTest() {
        // Three missions for three rows, so that a reroll has nothing left to draw. This one alone
        // pays two awards, which the check of the second reward needs.
        define("mission_crystals|x|mission_crystals_desc||10|MissionCrystals|3|crystals:40 tokens:1|none");
        define("mission_stars|x|mission_stars_desc||10|MissionStars|12|stars:5|none");
        define("mission_hops|x|mission_hops_desc||10|MissionHops|250|crystals:40|none");
        dayArrives(40);
    }

    void open() {
        DailyMissionsPanel::showPanel();
        settle();
    }

    static engine::Object& panel() { return screen<DailyMissionsPanel>().object(); }

    static engine::Object& row(std::string_view id) {
        engine::Object* found = panel().findChild(fmt::format("Container/Card/Missions/{}", id));
        EXPECT_TRUE(found) << id;
        return *found;
    }

    // A part that is missing and one that is inactive both count as not shown.
    static bool shows(engine::Object& row, std::string_view part) {
        const engine::Object* found = row.findChild(part);
        return found && found->isActive();
    }

    static std::string label(engine::Object& row, std::string_view part) {
        return row.findChild(part)->get<LocalizedTextContainer>()->plainText();
    }
};

TEST_F(DailyMissionsPanelTest, EachRowShowsItsMissionHowFarItHasGotAndItsAward) {
    NotificationServer::postNotification("PlayerCollectedStar");
    open();
    engine::Object& stars = row("mission_stars");
    EXPECT_EQ(label(stars, "Body/Description"), "Collect 12 stars");
    EXPECT_EQ(label(stars, "Count"), "1 / 12");
    EXPECT_TRUE(shows(stars, "Reroll"));
    EXPECT_FALSE(shows(stars, "claim_mission_stars"));
    EXPECT_TRUE(shows(row("mission_crystals"), "Body/Rewards/Second"));
    EXPECT_EQ(label(row("mission_crystals"), "Body/Rewards/Second/Amount"), "1");
    EXPECT_FALSE(shows(stars, "Body/Rewards/Second"));
}

TEST_F(DailyMissionsPanelTest, AClaimSavesAtOnceAndHandsTheChestTheWholeAward) {
    for (int crystal = 0; crystal < 3; ++crystal) {
        NotificationServer::postNotification("PlayerCollectedCrystal");
    }
    std::vector<std::string> pointedAt;
    // Must be in place before the panel opens, since a finished mission announces its claim button
    // while opening.
    NotificationServer::addObserver(*state, "ChallengeComplete", [&](const engine::Value& payload) {
        pointedAt.push_back(payload.as<engine::Ref<engine::Object>>()->name());
    });
    open();
    engine::Object& crystals = row("mission_crystals");
    ASSERT_TRUE(shows(crystals, "claim_mission_crystals"));
    EXPECT_FALSE(shows(crystals, "Count"));
    EXPECT_FALSE(shows(crystals, "Reroll"));
    EXPECT_THAT(pointedAt, ElementsAre("claim_mission_crystals"));

    crystals.get<MissionDisplay>()->claimItemWasPressed();
    // Pressed again without a frame between, so the row has had no time to change; the crystals
    // must still come to 40, not 80.
    crystals.get<MissionDisplay>()->claimItemWasPressed();
    // The chest takes one entry, "crystals:40 tokens:1", and splits it at the blank; a second press pays
    // nothing.
    stepFrames(2);
    const PanelMover* chest = PanelHelper::instance()->panelWithResourcePath("UI/AwardOpenPanel");
    ASSERT_NE(chest, nullptr);
    EXPECT_THAT(chest->object().get<AwardOpenPanel>()->grantedAwards(),
                ElementsAre("crystals:40", "tokens:1"));
    EXPECT_EQ(WealthController::instance()->crystalCount(), 40);
    EXPECT_TRUE(handler("mission_crystals").isCollected);
    reloadSavedState();
    EXPECT_EQ(saved("mission_crystals"), "7,100,0,3");
}

TEST_F(DailyMissionsPanelTest, ARerollWithNothingToDrawLeavesTheRowAndOtherwiseReplacesItOnce) {
    open();
    engine::Object& stars = row("mission_stars");
    stars.get<MissionDisplay>()->refreshMission();
    EXPECT_EQ(stars.name(), "mission_stars");
    EXPECT_TRUE(shows(stars, "Reroll"));

    PanelHelper::hide(DailyMissionsPanel::resourcePath);
    settle();
    // A fourth mission leaves one spare to draw. It is defined before the restart and the second
    // arrival of day 40, which the test counts on to show mission_hops among the rows.
    define("mission_water|x|mission_water_desc||10|MissionWater|20|crystals:40 stars:3|none");
    restart();
    dayArrives(40);
    open();
    engine::Object& hops = row("mission_hops");
    hops.get<MissionDisplay>()->refreshMission();
    // The reroll reuses the row's object: it takes the new mission's name and text, and its reroll
    // button goes, so it cannot be pressed again.
    EXPECT_EQ(hops.name(), "mission_water");
    EXPECT_EQ(label(hops, "Body/Description"), "Cross 20 rows of water");
    EXPECT_EQ(label(hops, "Count"), "0 / 20");
    EXPECT_FALSE(shows(hops, "Reroll"));
}

TEST_F(DailyMissionsPanelTest, InArabicTheRerollStandsLastAndTheCountFirst) {
    // Loaded before opening, so that the rows are laid out for a right-to-left language from the
    // start.
    SimplifiedLocControl::loadLanguage(SystemLanguage::Arabic, false);
    open();
    const auto& parts = row("mission_hops").children();
    EXPECT_EQ(parts.back()->name(), "Reroll");
    EXPECT_EQ(parts.front()->name(), "Count");
}

TEST_F(DailyMissionsPanelTest, BeforeTheDayIsKnownTheRowsGiveWayToANote) {
    // The constructor has already brought the day; a restart without dayArrives leaves it unknown.
    restart();
    open();
    EXPECT_TRUE(panel().findChild("Container/Card/Missions/None")->isActive());
    EXPECT_FALSE(panel().findChild("Container/Card/Missions/First")->isActive());
    EXPECT_THAT(logs.takeWarnings(), testing::Contains(HasSubstr("3 mission rows but no active missions")));
}

} // namespace
