#include "core/boot/BootController.h"
#include "platform/Platform.h"
#include "run/control/GameplayControl.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"
#include "support/SourceFolder.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandler.h"
#include "ui_framework/PLSR.h"

#include <fstream>
#include <sstream>

namespace {

/// A player who is offered to skip the first-time tutorial before playing any of it: its last step waits for
/// a run to start.
class SkipTutorialTest : public BootedGameTest {
protected:
    SkipTutorialTest() {
        pastTutorial = false;
        std::ifstream shipped(sourcePath("content/Config/config.json"));
        std::stringstream config;
        config << shipped.rdbuf();
        std::string text = config.str();
        const std::string unseen = R"("newTute04h", "", "", "", "TutorialStartGame")";
        text.replace(text.find(unseen), unseen.size(), R"("newTute04h", "", "", "", "TutorialLevelStart")");
        content.write("Config/config.json", text);
    }
};

TEST_F(SkipTutorialTest, SkippingBeforeAnyRunCompletesTheTutorialAndGoesToTheMap) {
    boot();
    ASSERT_FALSE(TutorialController::hasCompleted("newTute04h"));
    ASSERT_NE(platform::preferences().getInt("FTUEComplete"), 1);

    PLSR::Send("SkipTutorialClicked");
    stepSeconds(1);
    EXPECT_TRUE(TutorialController::hasCompleted("newTute01a"));
    EXPECT_TRUE(TutorialController::hasCompleted("newTute04h"));
    EXPECT_EQ(platform::preferences().getInt("FTUEComplete"), 1);
    EXPECT_FALSE(GameplayControl::instance()->isEnteringAfterSkip);
    EXPECT_FALSE(GameplayControl::instance()->gameIsActive);

    // The tutorial is done on this device, so a restart keeps it.
    restart();
    EXPECT_TRUE(TutorialController::FTUEComplete());
}

TEST_F(SkipTutorialTest, UntilTheRailroadStepIsCompleteEveryStartBeginsAfresh) {
    boot();
    ASSERT_TRUE(TutorialController::hasCompleted("newTute01a"));
    GameStateController::setPlayerIntForKey("hops", 12);
    restart();
    EXPECT_EQ(GameStateController::playerIntForKey("hops"), 0);
}

} // namespace
