/*
 * Boots the whole game as a new player and checks what skipping the tutorial leaves behind, both
 * with a team and without one, and what a restart keeps. Skipping is sent as the
 * "SkipTutorialClicked" message, and a second of frames passes before the results are read.
 * Progress is checked in the tutorial steps and in the device preference "FTUEComplete".
 */
#include "core/boot/BootController.h"
#include "platform/Platform.h"
#include "run/control/GameplayControl.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "ui_framework/PLSR.h"

namespace {

/// A player at the start of the first-time tutorial, which begins with the first level's opening story.
class SkipTutorialTest : public BootedGameTest {
protected:
    // Set in the constructor so that it is in place before a test calls boot().
    SkipTutorialTest() { pastTutorial = false; }
};

TEST_F(SkipTutorialTest, SkippingDuringTheFirstStoryShowsTheFirstLevelWonAndEndsTheTutorialForGood) {
    boot();
    // The story must be up and the last step still open, or the checks after the skip would prove
    // nothing.
    ASSERT_TRUE(stepUntil([] { return NarrativePanel::IsShown(); }));
    ASSERT_FALSE(TutorialController::hasCompleted("newTute04h"));
    ASSERT_NE(platform::preferences().getInt("FTUEComplete"), 1);

    PLSR::Send("SkipTutorialClicked");
    stepSeconds(1);
    EXPECT_TRUE(TutorialController::hasCompleted("newTute01a"));
    EXPECT_TRUE(TutorialController::hasCompleted("newTute04h"));
    EXPECT_EQ(platform::preferences().getInt("FTUEComplete"), 1);
    EXPECT_FALSE(NarrativePanel::IsShown()) << "the story went on over the results";
    // The results' Continue goes to the map.
    EXPECT_TRUE(GameplayControl::instance()->isEnteringAfterSkip);

    // The tutorial is done on this device, so a restart keeps it.
    restart();
    EXPECT_TRUE(TutorialController::FTUEComplete());
}

TEST_F(SkipTutorialTest, SkippingBeforeAnyTeamIsChosenGoesStraightToTheMap) {
    boot();
    // An empty character leaves the run without a team, so there is no won level to show and
    // neither run flag is set after the skip.
    GameplayControl::instance()->SetNewPlayerCharacter({});

    PLSR::Send("SkipTutorialClicked");
    stepSeconds(1);
    EXPECT_TRUE(TutorialController::hasCompleted("newTute04h"));
    EXPECT_EQ(platform::preferences().getInt("FTUEComplete"), 1);
    EXPECT_FALSE(GameplayControl::instance()->isEnteringAfterSkip);
    EXPECT_FALSE(GameplayControl::instance()->gameIsActive);
}

TEST_F(SkipTutorialTest, UntilTheRailroadStepIsCompleteEveryStartBeginsAfresh) {
    boot();
    ASSERT_TRUE(TutorialController::hasCompleted("newTute01a"));
    // One early step is complete by now, but the railroad is not, so the 12 hops stored here read
    // as 0 after the restart.
    GameStateController::setPlayerIntForKey("hops", 12);
    restart();
    EXPECT_EQ(GameStateController::playerIntForKey("hops"), 0);
}

} // namespace
