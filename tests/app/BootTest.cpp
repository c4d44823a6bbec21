/*
 * Runs the game's startup through the `BootedGameTest` fixture and checks what is left afterwards:
 * the active scene, the boot objects, the saved state and the log. `launch` and `finishBoot` are
 * called apart where a test must look or listen in the middle of a boot, and `boot` where only the
 * result counts. Fixture fields such as `options`, `content` and `pastTutorial` are set before the
 * launch that they are to affect.
 */
#include "core/boot/BootController.h"
#include "core/boot/BootSceneLoader.h"
#include "core/boot/BootUI.h"
#include "core/config/CommandDispatch.h"
#include "core/config/EnvironmentController.h"
#include "core/loot/LootDropTableController.h"
#include "core/notifications/NotificationServer.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"

#include <memory>

using engine::scenes;
using testing::HasSubstr;

namespace {

using BootTest = BootedGameTest;

TEST_F(BootTest, TheShippedScenesBootAndThenClearAwayTheBootScreen) {
    launch();
    ASSERT_TRUE(stepUntil([] { return scenes().find<BootUI>(); }));
    finishBoot();
    stepFrames(2);

    EXPECT_EQ(scenes().activeScene(), "ControlScene");
    EXPECT_FALSE(scenes().find<BootUI>());
    EXPECT_FALSE(scenes().find<BootSceneLoader>());
    EXPECT_EQ(EnvironmentController::stringForKey("appName"), "Orvel");
    // The command says "Chest" and "Gem", but the table is asked for "chest" and answers "gem", so
    // this also pins that case does not matter.
    CommandDispatch::dispatcher().runCommand("lootEntry\tChest\tGem\t3");
    EXPECT_EQ(LootDropTableController::instance().dropLoot("chest"), "gem");
}

TEST_F(BootTest, TheStateSurvivesARestartButNotAWipe) {
    boot();
    GameStateController::setPlayerIntForKey("hops", 12);
    restart();
    EXPECT_EQ(GameStateController::playerIntForKey("hops"), 12);
    BootController::WipeSaveFile();
    boot();
    EXPECT_EQ(GameStateController::playerIntForKey("hops"), 0);
}

TEST_F(BootTest, APlayerShortOfTheTutorialStartsEachTimeOnAWipedSaveAndHearsTheStartTwice) {
    pastTutorial = false;
    boot();
    GameStateController::setPlayerIntForKey("hops", 12);
    game->engine().requestQuit();
    launch();
    // The listener holds a share of the counter, so the count stays valid even if the listener
    // outlives this function.
    const auto starts = std::make_shared<int>(0);
    NotificationServer::instance().posted.listen(
        [starts](std::string_view name) { *starts += text::equalsIgnoringCase(name, "GameStart") ? 1 : 0; });
    finishBoot();
    EXPECT_EQ(GameStateController::playerIntForKey("hops"), 0);
    EXPECT_EQ(*starts, 2);
}

TEST_F(BootTest, AHiddenBootScreenNoLongerObserves) {
    launch();
    ASSERT_TRUE(stepUntil([] { return scenes().find<BootUI>(); }));
    BootUI::BootComplete();
    ZDebug::SetLogLevel(ZDebug::LogLevel::All);
    NotificationServer::dumpListForNotification("BootComplete");
    EXPECT_THAT(logs.takeInfos(), testing::Not(testing::Contains(HasSubstr("BootUI"))));
}

TEST_F(BootTest, ADevelopmentBuildChoosesItsConnectionDelayByItself) {
    options.developerTools = [] {};
    // Zero is among the delays to show that it counts as a choice of its own, not as none made.
    for (const int delay : {0, 7}) {
        options.connectionDelay = delay;
        boot();
        EXPECT_EQ(scenes().find<BootController>()->connectionDelay(), delay);
    }
}

TEST_F(BootTest, AControlSceneWithoutItsControllerIsReported) {
    // Lays an empty scene over the shipped one. `ElementsAre` then demands exactly one error over
    // all ten frames, so repeating the report would fail too.
    content.write("Scenes/ControlScene.xml", "<Scene/>");
    launch();
    stepFrames(10);
    EXPECT_THAT(logs.takeErrors(), testing::ElementsAre(HasSubstr("What the hell happened?!")));
    EXPECT_FALSE(scenes().find<BootSceneLoader>());
}

} // namespace
