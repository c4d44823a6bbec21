#pragma once

#include "core/notifications/NotificationServer.h"
#include "run/control/GameplayControl.h"
#include "screens/run/YorvGameplayPanel.h"
#include "support/BootedGameTest.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TuteBlocker.h"

#include <algorithm>

/// The booted game with the desert's first level under way: the first member stands on the field, and the
/// field waits for the first move. Write to `content` in the constructor to lay files over the game's.
class RunTest : public BootedGameTest {
protected:
    /// The game posts as it ends, and must not find the record of posts gone.
    ~RunTest() override { game.reset(); }

    void SetUp() override {
        boot();
        // The game opens on the world map, whose level buttons start a run as this does.
        run().prepareRegularRun("desertlevel01");
        YorvGameplayPanel::showGameplayPanel();
        ASSERT_TRUE(stepUntil([] { return run().playerIsAlive && run().gameIsActive; })) << "No run started";
        // The first start's tutorial holds the pointer back for a moment after it moves the player on.
        ASSERT_TRUE(stepUntil([] { return !TuteBlocker::IsBlockerVisible(); }));
        NotificationServer::instance().posted.listen(
            [this](std::string_view name) { posts.emplace_back(name); });
    }

    static GameplayControl& run() { return *GameplayControl::instance(); }

    /// Prepares and starts a run of `level` with `team`, as the run screen does when it moves in.
    static void startRun(GameplayControl::Team team, std::string_view level = "desertlevel01") {
        run().prepareRegularRun(level);
        run().SetNewPlayerCharacter(std::move(team));
        run().resetLevel();
        run().startGame();
    }

    /// How often the bus has carried the notification since the run started, or since `forgetPosts`.
    int heard(std::string_view name) const { return static_cast<int>(std::ranges::count(posts, name)); }
    void forgetPosts() { posts.clear(); }

private:
    std::vector<std::string> posts;
};
