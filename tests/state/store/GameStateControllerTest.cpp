/*
 * Drives the player's key-value store through boot, save and reload. Values go in through the
 * static setters, reach the disk by save() or by the autosave, and are read back after
 * reloadState, so the checks cover the stored text as well as the live values. Only the first test
 * builds a bare controller and boots it by hand.
 */
#include "core/notifications/NotificationServer.h"
#include "support/GameStateTest.h"

namespace {

using State = GameStateController;
using GameStateControllerTest = GameStateTest;
using UnbootedStateTest = ComponentTest;

TEST_F(UnbootedStateTest, AnswersFallbacksUntilTheBootAndCompletesAFrameAfterIt) {
    auto& state = make<State>();
    State::setPlayerIntForKey("k", 1);
    EXPECT_EQ(State::playerIntForKey("k", 5), 5);
    EXPECT_FALSE(State::itemIsUnlocked(0));
    // Exactly two errors are expected, so itemIsUnlocked answers false before the boot without
    // logging one.
    EXPECT_THAT(logs.takeErrors(),
                testing::ElementsAre(testing::HasSubstr("setPlayerIntForKey was called before"),
                                     testing::HasSubstr("playerIntForKey was called before")));
    bool completed = false;
    state.bootstrap([&] { completed = true; });
    // The early write was dropped, not queued, so the fallback still comes back. The completion
    // callback waits for the next frame.
    EXPECT_EQ(State::playerIntForKey("k", 5), 5);
    EXPECT_FALSE(completed);
    stepFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(GameStateControllerTest, WithoutASaveOnlyTheAgeSurvivesInThePreferences) {
    auto& preferences = platform::preferences();
    preferences.setInt("AGC_Age", 30);
    preferences.setString("AGC_Time", "then");
    preferences.setInt("FTUEComplete", 1);
    reloadState();
    EXPECT_EQ(preferences.getInt("AGC_Age"), 30);
    EXPECT_EQ(preferences.getString("AGC_Time"), "then");
    EXPECT_FALSE(preferences.has("FTUEComplete"));

    const std::string id = State::playerStringForKey("cgid");
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    preferences.setInt("FTUEComplete", 1);
    // Half a second is enough for the autosave to write the new cgid. With a save on disk, the
    // second reload keeps both the id and FTUEComplete, which the first reload cleared.
    stepSeconds(0.5);
    reloadState();
    EXPECT_EQ(State::playerStringForKey("cgid"), id);
    EXPECT_TRUE(preferences.has("FTUEComplete"));
}

TEST_F(GameStateControllerTest, DropsASaveOfAnotherVersionButKeepsOneWithout) {
    State::setPlayerIntForKey("stars", 3);
    State::removePlayerKey("pers_vers");
    State::save();
    reloadState();
    EXPECT_EQ(State::playerIntForKey("stars"), 3);

    // Version 1 differs from the current 2, so the reload starts afresh: stars is gone and
    // pers_vers reads 2 again.
    State::setPlayerIntForKey("pers_vers", 1);
    State::save();
    reloadState();
    EXPECT_FALSE(State::playerKeyExists("stars"));
    EXPECT_EQ(State::playerIntForKey("pers_vers"), 2);
}

TEST_F(GameStateControllerTest, StoresEveryKindAsText) {
    State::setPlayerBoolForKey("flag", true);
    State::setPlayerFloatForKey("float", 1e7f);
    State::setPlayerDoubleForKey("double", 1.23456789012);
    State::setPlayerDateTimeForKey("date", {2027, 1, 4, 14, 5, 9});
    State::setPlayerStringForKey("word", "abc");
    State::setPlayerIntForKey("count", 2147483647);
    State::unlockItem(31);
    State::save();
    reloadState();

    // Keys ignore case, so FLAG finds what was stored as flag.
    EXPECT_EQ(State::playerStringForKey("FLAG"), "yes");
    EXPECT_EQ(State::playerStringForKey("float"), "1E+07");
    EXPECT_EQ(State::playerDoubleForKey("double"), 1.23456789012);
    EXPECT_EQ(State::playerDateTimeForKey("date"), platform::DateTime(2027, 1, 4, 14, 5, 9));
    // Text that is not a number reads as 0, while an absent key gets the fallback. The increment
    // below wraps: 2147483647 + 1 gives -2147483648.
    EXPECT_EQ(State::playerIntForKey("word", 5), 0);
    EXPECT_EQ(State::playerIntForKey("absent", 5), 5);
    EXPECT_EQ(State::incrementPlayerIntForKey("count"), -2147483648);
    EXPECT_TRUE(State::itemIsUnlocked(31));
}

TEST_F(GameStateControllerTest, AutosavesOnceForABurstAndUntilTheDiskTakesIt) {
    int saves = 0;
    NotificationServer::addObserver(State::instance(), "GameStateDidSave", [&] { ++saves; });
    State::setPlayerIntForKey("a", 1);
    State::setPlayerIntForKey("b", 2);
    stepSeconds(2);
    EXPECT_EQ(saves, 1);

    State::setPlayerIntForKey("a", 3);
    // While the disk takes nothing, no save is announced and two seconds log a single error. The
    // change to "a" stays pending, so after mend() it is written without another setter call.
    testPlatform.files.cutOffAfter(0);
    stepSeconds(2);
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(logs.takeErrors(), testing::SizeIs(1));

    testPlatform.files.mend();
    stepSeconds(0.5);
    reloadState();
    EXPECT_EQ(State::playerIntForKey("a"), 3);
}

} // namespace
