/*
 * Checks how pausing, resuming and quitting the engine reach the registered controllers and lead
 * to a save. Nothing is told or saved until appDidCompleteBooting(), after which pausing calls
 * prepareForPause() on the controllers before the state is written. The tests look at rec.dmp,
 * which holds the path of the newest copy, to see whether a save took place.
 */
#include "support/GameStateTest.h"

namespace {

using Pause = ApplicationPauseController;
using ApplicationPauseControllerTest = GameStateTest;

struct Diarist : IPauseable {
    Diarist(std::string& diary, char name) : diary(diary), name(name) { Pause::registerForPauses(*this); }

    void prepareForPause() override {
        diary += {'-', name};
        // Stored before the save that follows, so the reloaded state shows which calls came ahead
        // of it.
        GameStateController::setPlayerStringForKey("diary", diary);
    }
    void appDidReturnFromPause() override { diary += {'+', name}; }

    std::string& diary;
    char name;
};

TEST_F(ApplicationPauseControllerTest, TellsTheControllersInOrderOnceBootedAndThenSaves) {
    std::string diary;
    Diarist first(diary, 'a');
    const Diarist second(diary, 'b');
    // A second registration is kept beside the first, giving a, b, a. Boot therefore writes
    // "+a+b+a"; deregistering once takes out the earlier a, and from then on the order is b, a.
    Pause::registerForPauses(first);
    {
        const Diarist shortLived(diary, 'x');
    }
    runningEngine.setPaused(true);
    runningEngine.setPaused(false);
    EXPECT_EQ(testPlatform.folder.read("rec.dmp"), "");

    Pause::instance()->appDidCompleteBooting();
    Pause::deregisterForPauses(first);
    runningEngine.setPaused(true);
    runningEngine.setPaused(false);
    // Quitting runs the same preparation as a pause, which adds the last "-b-a".
    runningEngine.requestQuit();
    reloadState();
    EXPECT_EQ(GameStateController::playerStringForKey("diary"), "+a+b+a-b-a+b+a-b-a");
}

TEST_F(ApplicationPauseControllerTest, GoingAwayAndASaveByNameWriteACopyEvenWhenNothingChanged) {
    Pause::instance()->appDidCompleteBooting();
    GameStateController::setPlayerIntForKey("stars", 3);
    stepSeconds(1);
    const auto newest = [this] { return testPlatform.folder.read("rec.dmp"); };
    const std::string autosaved = newest();
    ASSERT_NE(autosaved, "");
    // The autosave alone leaves an unchanged store on the disk as it is.
    stepSeconds(2);
    EXPECT_EQ(newest(), autosaved);

    runningEngine.setPaused(true);
    const std::string paused = newest();
    EXPECT_NE(paused, autosaved);
    runningEngine.setPaused(false);

    GameStateController::save();
    // The save may still be under way when save() returns, so the pointer is read only after this.
    GameStateController::waitForSaves();
    EXPECT_NE(newest(), paused);
    reloadState();
    EXPECT_EQ(GameStateController::playerIntForKey("stars"), 3);
}

TEST_F(ApplicationPauseControllerTest, SavesEvenWhenAControllerThrows) {
    struct Broken : IPauseable {
        void prepareForPause() override { throw std::runtime_error("broken"); }
        void appDidReturnFromPause() override {}
    } broken;
    Pause::registerForPauses(broken);
    Pause::instance()->appDidCompleteBooting();
    runningEngine.setPaused(true);
    EXPECT_THAT(logs.takeErrors(), testing::SizeIs(1));
    EXPECT_NE(testPlatform.folder.read("rec.dmp"), "");
}

} // namespace
