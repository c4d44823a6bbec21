/*
 * Ends a run with chosen distance and pickups and checks the panel that follows: the experience
 * and totals it gives, the buttons it offers after a win or a loss, the closing story and the
 * unlocking of tutorial levels. endWith sets up the run, closes the gameplay screen and shows the
 * panel; the tests then read its parts by path. Much depends on time, since buttons appear and
 * totals count up only after a while, so the number of seconds stepped is part of what is checked.
 */
#include "screens/results/GameWinPanel.h"
#include "core/config/CommandDispatch.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "progression/wallet/WealthController.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/panels/PanelHelper.h"
#include "support/RunTest.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "ui_framework/PLSR.h"

namespace {

class GameWinPanelTest : public RunTest {
protected:
    /// Ends the run's play with this distance and these pickups, and opens the panel as a build would.
    void endWith(int score, int crystals, int stars, bool victory, bool forced = false) {
        // Distance and pickups are set before the panel is shown, because it takes its figures
        // from the run.
        run().character->Score = score;
        for (int crystal = 0; crystal < crystals; ++crystal) {
            run().IncCrystals();
        }
        for (int star = 0; star < stars; ++star) {
            run().IncStars();
        }
        PLSR::UIViewControl(YorvGameplayPanel::menuName, false);
        GameWinPanel::show(victory, false, false, forced);
        stepSeconds(0.5);
    }

    static GameWinPanel& panel() {
        // The panel must have been loaded, by endWith or show, before this is called.
        return *engine::Ref<GameWinPanel>(PanelHelper::instance()
                                              ->panelWithResourcePath(GameWinPanel::resourcePath)
                                              ->object()
                                              .get<GameWinPanel>());
    }
    // The path must exist; an inactive part is still found, which shown relies on.
    static engine::Object& part(std::string_view path) { return *panel().object().findChild(path); }
    static bool shown(std::string_view path) { return part(path).isActive(); }
    static std::string text(std::string_view path) { return part(path).get<engine::Label>()->text(); }
    static bool mapIsIn() {
        const PanelMover* map = PanelHelper::instance()->panelWithResourcePath("UI/WorldSelectPanel");
        // The map may not have been loaded yet, and then counts as not in.
        return map && map->panelState() == PanelMoverState::onscreen;
    }

    // Runs a row as a command, the way to add content to a game that is already running. It
    // returns nothing because ASSERT_TRUE leaves the function with a bare return; after a failure
    // the calling test goes on.
    static void define(std::vector<std::string> row) {
        Command command(std::move(row));
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(command));
    }

    static CharacterSaveController& roster() { return *CharacterSaveController::instance(); }
};

TEST_F(GameWinPanelTest, EachMemberGainsAThirdOfTheDistanceToTheNearestPoint) {
    // 7 / 3 is 2.33 and goes down to 2, 8 / 3 is 2.67 and goes up to 3.
    EXPECT_EQ(GameWinPanel::experienceGain(7), 2);
    EXPECT_EQ(GameWinPanel::experienceGain(8), 3);
    EXPECT_EQ(GameWinPanel::experienceGain(45), 15);

    const CharacterPtr delvi = roster().GetCharacterID("delvi");
    // The member may already have experience, so the gain is taken as a difference.
    const int before = roster().GetCharacterXP(delvi);
    endWith(45, 0, 0, true);
    EXPECT_EQ(roster().GetCharacterXP(delvi) - before, 15);
}

TEST_F(GameWinPanelTest, AWinWithNothingPickedUpOffersNoDoubleAndGoesStraightOn) {
    endWith(20, 0, 0, true);
    stepSeconds(1);
    ASSERT_TRUE(shown("Page/Actions/Ways/Continue"));
    EXPECT_FALSE(shown("Page/Actions/Ways/Double"));
    EXPECT_FALSE(shown("Page/Actions/Restart"));
    panel().playConfirmWinWasPressed();
    // 0.4 seconds are enough here because there are no pickups to count into the totals; the next
    // test finds the map not yet in after the same time.
    stepSeconds(0.4);
    EXPECT_TRUE(mapIsIn());
}

TEST_F(GameWinPanelTest, PickupsCountIntoTheTotalsBeforeTheMapReturns) {
    endWith(20, 4, 1, true);
    stepSeconds(1);
    ASSERT_TRUE(shown("Page/Actions/Ways/Double"));
    EXPECT_EQ(text("Page/Card/Collected/Crystals/Amount"), "4");
    panel().playConfirmWinWasPressed();
    stepSeconds(0.4);
    EXPECT_FALSE(mapIsIn());
    // The wait has no fixed length, as the map comes only once the counting is over.
    EXPECT_TRUE(stepUntil(mapIsIn));
}

TEST_F(GameWinPanelTest, ADoubledDisplayStartsTheTotalsBelowTheWalletButNeverBelowNothing) {
    endWith(20, 5, 0, true);
    WealthController& wallet = *WealthController::instance();
    wallet.AddLocalValues(4 - static_cast<int>(wallet.crystalCount()), 0, 0, 0);
    // Five crystals were picked up. Undoubled, the total shows the balance of 4 as it is. Doubled,
    // 10 are shown and the total starts that much lower: 14 gives 4, while 4 would give -6 and
    // stops at 0.
    const struct {
        std::int64_t balance;
        bool boosted;
        std::string_view total, shown;
    } cases[] = {{4, false, "x4", "5"}, {4, true, "x0", "10"}, {14, true, "x4", "10"}};
    for (const auto& [balance, boosted, total, shownAmount] : cases) {
        // Adds only the difference, so each case starts from its exact balance whatever the last
        // one left.
        wallet.AddLocalValues(static_cast<int>(balance - wallet.crystalCount()), 0, 0, 0);
        panel().DisplayResourcesCollected(boosted);
        EXPECT_EQ(text("Strip/Totals/Crystals/Amount"), total) << balance << (boosted ? " doubled" : "");
        EXPECT_EQ(text("Page/Card/Collected/Crystals/Amount"), shownAmount);
    }
}

TEST_F(GameWinPanelTest, ALossMayBePlayedAgainOverTheFieldUnlessForced) {
    // The last argument forces the end: the loss then offers only the way on, with a backdrop over
    // the field.
    endWith(6, 1, 0, false, true);
    stepSeconds(1);
    EXPECT_FALSE(shown("Page/Actions/Restart"));
    EXPECT_TRUE(shown("Backdrop"));
    EXPECT_TRUE(shown("Page/Actions/Ways/Continue"));
    EXPECT_TRUE(shown("Page/Card/LostRibbon"));
    EXPECT_EQ(heard("GameLost"), 1);

    // Goes back to the gameplay screen so that the second loss opens the panel anew.
    PanelHelper::clearToPanels(YorvGameplayPanel::panelGroup);
    stepSeconds(0.5);
    GameWinPanel::show(false, false, false, false);
    stepSeconds(0.2);
    // The restart button comes between 0.2 and 0.3 seconds after the panel is shown, so both sides
    // of that moment are checked.
    EXPECT_FALSE(shown("Page/Actions/Restart"));
    stepSeconds(0.1);
    EXPECT_TRUE(shown("Page/Actions/Restart"));
    // Without the backdrop the field stays in view behind the panel.
    EXPECT_FALSE(shown("Backdrop"));
}

TEST_F(GameWinPanelTest, AMemberWithoutLivesTurnsTheRestartIntoARestUntilRestored) {
    const CharacterPtr ivon = roster().GetCharacterID("ivon");
    // Set before the run ends, so that the panel finds the member without lives when it opens.
    roster().SetCharacterInt(ivon, CharacterSaveKeys::currLives, 0);
    endWith(6, 0, 0, false);
    stepSeconds(0.5);
    const auto& restart = *part("Page/Actions/Restart").get<engine::Button>();
    ASSERT_TRUE(restart.object().isActive());
    EXPECT_FALSE(restart.isInteractable());
    EXPECT_EQ(text("Page/Actions/Restart/Face/Caption"), "Team needs rest");
    EXPECT_TRUE(shown("Page/Resting"));
    // The panel also names who is resting, and only ivon is.
    EXPECT_EQ(panel().restingMembers(), std::vector<CharacterPtr>{ivon});

    roster().SetCharacterInt(ivon, CharacterSaveKeys::currLives, 3);
    PLSR::Send("CharacterRestored");
    // The caption, the button and the resting notice all change before Send returns, with no time
    // stepped.
    EXPECT_TRUE(restart.isInteractable());
    EXPECT_EQ(text("Page/Actions/Restart/Face/Caption"), "Try again");
    EXPECT_FALSE(shown("Page/Resting"));
}

TEST_F(GameWinPanelTest, OnlyAFirstWinPlaysTheLevelsClosingStoryBeforeTheButtons) {
    // The last field ties this story to the level whose high score is set below.
    define({"defineVisualNovelEvent", "story_future_02", "story_future_02_title", "none", "story_part_2",
            "desert", "", "desertlevel01"});
    // A high score of 0 makes the coming win count as the first one.
    LevelSaveController::instance()->SetLevelValue("desertlevel01", "highscore", 0);
    endWith(20, 0, 0, true);
    stepSeconds(1);
    ASSERT_TRUE(NarrativePanel::IsShown());
    // The buttons wait until the story has been closed.
    EXPECT_FALSE(shown("Page/Actions/Ways/Continue"));
    EXPECT_EQ(heard("StoriesViewed"), 1);
    NarrativePanel::Instance()->skipButtonWasPressed();
    stepSeconds(0.5);
    EXPECT_FALSE(NarrativePanel::IsShown());
    EXPECT_TRUE(shown("Page/Actions/Ways/Continue"));

    // With a score on record the same win is now a repeat.
    LevelSaveController::instance()->SetLevelValue("desertlevel01", "highscore", 20);
    PanelHelper::clearToPanels(YorvGameplayPanel::panelGroup);
    stepSeconds(0.5);
    GameWinPanel::show(true, false, false, false);
    // As long as the first win took to bring up the story, counting the half second in endWith, so
    // a story that should not play would have shown by now.
    stepSeconds(1.5);
    EXPECT_FALSE(NarrativePanel::IsShown());
    EXPECT_TRUE(shown("Page/Actions/Ways/Continue"));
    // Still 1, the view from the first win.
    EXPECT_EQ(heard("StoriesViewed"), 1);
}

TEST_F(GameWinPanelTest, TheFirstTutorialLevelsOpenTheNextOneInTurn) {
    LevelSaveController& levels = *LevelSaveController::instance();
    for (const char* level : {"futurelevel02", "futurelevel03", "desertlevel02"}) {
        // All three are locked first, so an open level can only come from the calls below.
        levels.SetLevelValue(level, "unlocked", false);
    }
    // Finishing the first level opens the second and no more: the third stays locked because the
    // second was never passed in. A desert level opens nothing here.
    GameWinPanel::tryUnlockNextTutorialLevel("futurelevel01");
    GameWinPanel::tryUnlockNextTutorialLevel("desertlevel01");
    GameWinPanel::tryUnlockNextTutorialLevel("futurelevel03");
    EXPECT_TRUE(levels.IsLevelUnlocked("futurelevel02"));
    EXPECT_FALSE(levels.IsLevelUnlocked("futurelevel03"));
    EXPECT_FALSE(levels.IsLevelUnlocked("desertlevel02"));
}

} // namespace
