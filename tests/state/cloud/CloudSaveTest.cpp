/*
 * Runs PlatformSpecificCloudSave through the boot of the game state, either on the test platform's
 * default device, where the cloud copy lands in the file fakeICloudSave, or as an Android device
 * with a fake games service. A test sets its environment first, calls connect() to boot and let
 * time pass, and then uploads or looks at what was stored. The fake and the fixture share one
 * FakeGamesService object, so tests can change the player's answer or the connection between
 * calls.
 */
#include "core/config/EnvironmentController.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/saves/PersistentStorage.h"
#include "support/GameStateTest.h"

namespace {

using platform::SavedGameStatus;
using testing::HasSubstr;

// Answers each request before the call returns, so tests need no waiting for the service itself.
struct FakeGamesService : platform::GamesService {
    bool isSignedIn() const override { return signedIn; }
    void signIn(const SignInCallback& done) override {
        ++signInPrompts;
        signedIn = playerAccepts;
        done(signedIn, "declined");
    }
    void openSavedGame(std::string_view, const StatusCallback& done) override {
        isOpen = true;
        done(SavedGameStatus::Success);
    }
    void readSavedGame(std::string_view, const ReadCallback& done) override {
        done(SavedGameStatus::Success, contents);
    }
    void commitSavedGame(std::string_view, std::string_view bytes, const platform::SavedGameDetails&,
                         const StatusCallback& done) override {
        // The exchange stands first so that it runs even when offline: each commit uses up the
        // opening, whether accepted or not, and a second commit without a new openSavedGame()
        // fails.
        const bool accepted = std::exchange(isOpen, false) && isOnline;
        contents = accepted ? bytes : contents;
        done(accepted ? SavedGameStatus::Success : SavedGameStatus::InternalError);
    }

    bool playerAccepts = true;
    bool isOnline = true;
    bool signedIn = false;
    bool isOpen = false;
    int signInPrompts = 0;
    std::string contents;
};

class CloudSaveTest : public GameStateTest {
protected:
    // Switches the cloud on for every test; the one that needs it off sets the same key again in
    // its body.
    CloudSaveTest() { EnvironmentController::addEnvironmentValueForKey("true", "enable platform cloud"); }

    // Has to come before connect(), because the boot is what picks up the device, the service and
    // the marketplace.
    void beAndroid(const std::string& marketplace) {
        testPlatform.device.kind = platform::DeviceKind::Android;
        testPlatform.gamesService = &games;
        testPlatform.restart();
        EnvironmentController::addEnvironmentValueForKey(marketplace, "marketplaceForLinking");
    }

    void connect() {
        GameStateController::instance()->bootstrapDidComplete([this] { ++completions; });
        stepSeconds(0.3);
    }

    // The callback writes into a local, so this suits only uploads answered before the call
    // returns. One left unanswered gives nullopt, which equals neither true nor false and so fails
    // either expectation.
    std::optional<bool> upload(std::string_view gameId) {
        std::optional<bool> result;
        cloud.SetCloudSaveStringForKey("gameid", gameId);
        cloud.UploadCloudSave([&](bool success) { result = success; });
        return result;
    }

    FakeGamesService games;
    PlatformSpecificCloudSave& cloud = PlatformSpecificCloudSave::instance();
    int completions = 0;
};

TEST_F(CloudSaveTest, IsLeftAloneUnlessEnabled) {
    EnvironmentController::addEnvironmentValueForKey("false", "enable platform cloud");
    connect();
    // Boot still completes when the cloud is off; it is only the cloud's own boot that remains
    // undone.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(PlatformSpecificCloudSave::needsBoot());
}

TEST_F(CloudSaveTest, MirrorsTheStateOfANewAccountOnceAndNeverReplacesTheLiveOne) {
    GameStateController& state = *GameStateController::instance();
    state.playfabAccountNewlyCreated = true;
    state.newPlayfabAccountID = "A1";
    GameStateController::setPlayerIntForKey("stars", 3);
    connect();
    EXPECT_EQ(platform::preferences().getInt("PFC_WDV"), 1);

    // The live value moves on to 4 after the copy was made with 3. A refresh must neither write
    // the 4 to the cloud copy nor bring the 3 back into play, and must not report the boot as
    // complete a second time.
    GameStateController::setPlayerIntForKey("stars", 4);
    cloud.forceRefresh();
    stepSeconds(0.3);
    ASSERT_TRUE(state.cloudCopy());
    EXPECT_EQ(state.cloudCopy()->intForKey("stars"), 3);
    EXPECT_THAT(testPlatform.folder.read("fakeICloudSave"), HasSubstr("stars!%#%!3"));
    EXPECT_EQ(GameStateController::playerIntForKey("stars"), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(CloudSaveTest, ReportsWhetherTheFileWasWritten) {
    // Before the boot an upload is answered with false instead of being left open.
    EXPECT_EQ(upload("early"), false);
    connect();
    EXPECT_EQ(upload("good"), true);
    // The very next file operation fails, so the earlier upload must survive in the file.
    testPlatform.files.failOnceAfter(0);
    EXPECT_EQ(upload("lost"), false);
    EXPECT_THAT(logs.takeErrors(), testing::SizeIs(1));
    EXPECT_THAT(testPlatform.folder.read("fakeICloudSave"), HasSubstr("good"));
}

TEST_F(CloudSaveTest, ReadsTheSavedGameAndReopensItForEachUpload) {
    beAndroid("google");
    games.contents = R"({"GameState": "0%$%", "gameid": "first"})";
    connect();
    // The key is asked for in another case than it was stored in, since lookup ignores case.
    EXPECT_EQ(cloud.GetCloudSaveStringForKey("gameSTATE"), "0%$%");
    EXPECT_EQ(upload("second"), true);
    // The fake closes the game at each commit, so a second success in a row proves that it was
    // opened again.
    EXPECT_EQ(upload("third"), true);
    games.isOnline = false;
    EXPECT_EQ(upload("fourth"), false);
    // The refused upload leaves "third" in place, and the GameState read at the start has been
    // carried along through the uploads that changed only gameid.
    EXPECT_THAT(games.contents, testing::AllOf(HasSubstr("third"), HasSubstr("0%$%")));
}

TEST_F(CloudSaveTest, StopsAskingAPlayerWhoDeclinedToSignIn) {
    beAndroid("google");
    games.playerAccepts = false;
    connect();
    // The refusal is remembered in the preferences, so even an explicit new login brings no second
    // prompt.
    cloud.reloginGPGS();
    EXPECT_EQ(games.signInPrompts, 1);
    EXPECT_EQ(platform::preferences().getString("google_play_do_not_ask_login"), "YES");
    EXPECT_EQ(upload("id"), false);
}

TEST_F(CloudSaveTest, NeverBecomesReadyOnAMarketplaceWithoutACloud) {
    beAndroid("amazon");
    connect();
    EXPECT_FALSE(cloud.CloudSaveIsReady());
    EXPECT_EQ(upload("id"), false);
}

} // namespace
