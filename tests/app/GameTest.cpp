/*
 * Checks that constructing a game loads no scene yet, and that its first step does.
 */
#include "app/Game.h"

#include "core/boot/BuildKind.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

TEST(Game, LoadsItsFirstSceneInTheFirstStepFromContentLaidOverItsOwn) {
    LogCapture logs;
    const TemporaryFolder data;
    const TemporaryFolder content;
    content.write("Scenes/Meadow.xml", R"(<Scene><Object name="Daisy"/></Scene>)");

    Game game(
        {.platform = {.dataFolder = data.path()}, .extraContent = {content.path()}, .firstScene = "Meadow"});
    EXPECT_FALSE(engine::scenes().findNamed("Daisy"));
    game.step();

    EXPECT_TRUE(engine::scenes().findNamed("Daisy"));
    // The temporary folder holds nothing but the scene, so this file has to come from the game's
    // own content, which the extra content must not hide.
    EXPECT_TRUE(engine::resources::locate("Audio/Music/MUSIC_Hub.ogg"));
    EXPECT_FALSE(isDevelopmentBuild());
}
