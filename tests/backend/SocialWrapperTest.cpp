// The guarded calls into the device's games service.
#include "backend/SocialWrapper.h"
#include "core/config/EnvironmentController.h"
#include "support/ComponentTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;
using testing::Field;

/// A games service that answers every call from what the test sets, or throws from each once it fails.
struct ScriptedGamesService : platform::GamesService {
    // Each override calls this first, so setting `fails` makes the whole service throw before it
    // counts, stores or calls back. A callback heard after a failure must therefore come from the
    // wrapper. The message thrown is the one that the failure test looks for in the log.
    void check() const {
        if (fails) {
            throw std::runtime_error("the service is gone");
        }
    }

    void activate(const platform::GamesServiceConfiguration& chosen) override {
        check();
        ++activations;
        configuration = chosen;
    }
    bool isSignedIn() const override {
        check();
        return true;
    }
    platform::GamesUserProfile localUser() const override {
        check();
        // The values differ from what the wrapper falls back to (state 3, not a friend, no
        // pixels), so a passed-on answer can't be mistaken for a fallback.
        return {.id = "p1",
                .userName = "Ada",
                .isFriend = true,
                .state = 1,
                .image = {.width = 1, .height = 1, .pixels = {1, 2, 3, 4}}};
    }
    std::vector<platform::GamesUserProfile> friends() const override {
        check();
        return {{.id = "p2", .userName = "Grace"}};
    }
    bool underage() const override {
        check();
        // True because the wrapper's fallback is false.
        return true;
    }
    void loadFriends(const ReportCallback& done) override {
        check();
        // Callbacks here run before the call returns, so the tests can check their results at once
        // without stepping frames.
        done(true);
    }
    platform::GamesAchievement createAchievement() override {
        check();
        return {.id = "new"};
    }
    platform::GamesLeaderboard createLeaderboard() override {
        check();
        return {.id = "board"};
    }
    void loadAchievementDescriptions(const DescriptionsCallback& done) override {
        check();
        done({{.id = "a1", .title = "First hop"}});
    }
    void loadAchievements(const AchievementsCallback& done) override {
        check();
        done({{.id = "a1", .percentCompleted = 50}});
    }
    void loadScores(std::string_view board, const ScoresCallback& done) override {
        // Echoes the board that was asked for, which lets the test see that the id came through
        // the wrapper.
        check();
        done({{.leaderboardId = std::string(board), .value = 900}});
    }
    void loadUsers(const std::vector<std::string>& ids, const UsersCallback& done) override {
        check();
        std::vector<platform::GamesUserProfile> users;
        // One user for each id in the order asked, so the second of {"p7", "p8"} is "p8".
        for (const std::string& id : ids) {
            users.push_back({.id = id});
        }
        done(users);
    }
    void reportProgress(std::string_view, double, const ReportCallback& done) override {
        check();
        done(true);
    }

    bool fails = false;
    // Rises only for an activation that didn't throw; the configuration beside it is that of the
    // latest one.
    int activations = 0;
    platform::GamesServiceConfiguration configuration;
};

// Puts the scripted service in the place of the device's own. The platform is given a plain
// pointer to the fixture's member, so a test can change `games` at any time and the wrapper's next
// call meets the change.
class SocialWrapperTest : public ComponentTest {
protected:
    SocialWrapperTest() {
        // Set before the restart, so that the platform comes up with this service in place.
        testPlatform.gamesService = &games;
        testPlatform.restart();
    }

    ScriptedGamesService games;
};

TEST_F(SocialWrapperTest, PassesTheServicesAnswersOnUnchanged) {
    // Nothing is active until ActivateGPGS is called, which is why each test here begins by
    // calling it.
    EXPECT_EQ(SocialWrapper::Active(), nullptr);
    SocialWrapper::localUser::ActivateGPGS();
    EXPECT_EQ(SocialWrapper::Active(), &games);

    EXPECT_EQ(SocialWrapper::CreateAchievement()->id, "new");
    EXPECT_EQ(SocialWrapper::CreateLeaderboard()->id, "board");
    // Each callback adds one word, so the list compared below shows that every call answered once,
    // in order and with its own data.
    std::vector<std::string> heard;
    SocialWrapper::LoadAchievementDescriptions([&](const auto& all) { heard.push_back(all.at(0).title); });
    SocialWrapper::LoadAchievements([&](const auto& all) { heard.push_back(all.at(0).id); });
    SocialWrapper::LoadScores("daily", [&](const auto& all) { heard.push_back(all.at(0).leaderboardId); });
    SocialWrapper::LoadUsers({"p7", "p8"}, [&](const auto& all) { heard.push_back(all.at(1).id); });
    SocialWrapper::localUser::LoadFriends(
        [&](bool success) { heard.push_back(success ? "friends" : "none"); });
    EXPECT_THAT(heard, ElementsAre("First hop", "a1", "daily", "p8", "friends"));

    EXPECT_EQ(SocialWrapper::localUser::state(), 1);
    EXPECT_TRUE(SocialWrapper::localUser::isFriend());
    EXPECT_THAT(SocialWrapper::localUser::image().pixels, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(SocialWrapper::localUser::friends(),
                ElementsAre(Field(&platform::GamesUserProfile::userName, "Grace")));
    EXPECT_TRUE(SocialWrapper::localUser::underage());

    // Another service made active takes the calls from then on.
    platform::GamesService none;
    SocialWrapper::Active(&none);
    EXPECT_EQ(SocialWrapper::Active(), &none);
    // The plain base service answers false where the scripted one answers true, which proves that
    // the call went to the new service.
    EXPECT_FALSE(SocialWrapper::localUser::underage());
    EXPECT_EQ(SocialWrapper::localUser::state(), SocialWrapper::localUser::offlineState);
}

TEST_F(SocialWrapperTest, TurnsEachFailureIntoOneErrorAndTheFallbackAndStillCallsBack) {
    SocialWrapper::localUser::ActivateGPGS();
    // Set only after activation, because activate() checks the flag as well and would throw.
    games.fails = true;
    // Runs one call and empties the error log after it, so each call is judged by its own errors.
    // ElementsAre with a single entry demands exactly one. `call` is the name as logged, with
    // parentheses for methods and without for properties: "localUser.state" must give
    // "[SocialWrapper] GamesService.localUser.state failed with exception: the service is gone".
    const auto failsOnce = [&](std::string_view call, const std::function<void()>& run) {
        run();
        EXPECT_THAT(logs.takeErrors(), ElementsAre("[SocialWrapper] GamesService." + std::string(call) +
                                                   " failed with exception: the service is gone"))
            << call;
    };
    // Goes up by one only when a callback receives the fallback, an empty list or false. A
    // callback that is skipped, or handed anything else, leaves the total short.
    int callbacks = 0;
    failsOnce("CreateAchievement()", [] { EXPECT_FALSE(SocialWrapper::CreateAchievement()); });
    failsOnce("CreateLeaderboard()", [] { EXPECT_FALSE(SocialWrapper::CreateLeaderboard()); });
    failsOnce("LoadAchievementDescriptions()", [&] {
        SocialWrapper::LoadAchievementDescriptions([&](const auto& all) { callbacks += all.empty(); });
    });
    failsOnce("LoadAchievements()",
              [&] { SocialWrapper::LoadAchievements([&](const auto& all) { callbacks += all.empty(); }); });
    failsOnce("LoadScores()", [&] {
        SocialWrapper::LoadScores("daily", [&](const auto& all) { callbacks += all.empty(); });
    });
    failsOnce("LoadUsers()",
              [&] { SocialWrapper::LoadUsers({"p7"}, [&](const auto& all) { callbacks += all.empty(); }); });
    failsOnce("localUser.LoadFriends()",
              [&] { SocialWrapper::localUser::LoadFriends([&](bool success) { callbacks += !success; }); });
    failsOnce("ReportProgress()",
              [&] { SocialWrapper::ReportProgress("a1", 50, [&](bool success) { callbacks += !success; }); });
    // Six of the calls take a callback: descriptions, achievements, scores, users, friends and
    // progress. The two Create calls return null instead and don't count.
    EXPECT_EQ(callbacks, 6);
    // The fallback 3 stands apart from the 1 that the scripted profile would have given.
    failsOnce("localUser.state", [] { EXPECT_EQ(SocialWrapper::localUser::state(), 3); });
    failsOnce("localUser.isFriend", [] { EXPECT_FALSE(SocialWrapper::localUser::isFriend()); });
    failsOnce("localUser.image", [] { EXPECT_TRUE(SocialWrapper::localUser::image().pixels.empty()); });
    failsOnce("localUser.friends", [] { EXPECT_TRUE(SocialWrapper::localUser::friends().empty()); });
    failsOnce("localUser.underage", [] { EXPECT_FALSE(SocialWrapper::localUser::underage()); });
}

TEST_F(SocialWrapperTest, ActivatesOnceWithSavedGamesTheProfileScopeAndACodeForTheBackendsWebClient) {
    // Has to be set before activation, since the configuration handed to the service is built
    // there.
    EnvironmentController::addEnvironmentValueForKey("web-client-7", "GPGSWebClientId");
    SocialWrapper::localUser::ActivateGPGS();
    // The repeat must not reach the service: the count below stays at 1.
    SocialWrapper::localUser::ActivateGPGS();
    EXPECT_EQ(games.activations, 1);
    EXPECT_TRUE(games.configuration.savedGames);
    EXPECT_THAT(games.configuration.extraScopes, ElementsAre("profile"));
    EXPECT_EQ(games.configuration.serverAuthCodeClient, "web-client-7");
    EXPECT_FALSE(games.configuration.forceRefreshOfAuthCode);
}

TEST_F(SocialWrapperTest, AsksForNoServerCodeWithoutAWebClient) {
    SocialWrapper::localUser::ActivateGPGS();
    EXPECT_EQ(games.activations, 1);
    // Without the environment value the client id stays empty, but activation still goes ahead and
    // saved games are still asked for.
    EXPECT_EQ(games.configuration.serverAuthCodeClient, "");
    EXPECT_TRUE(games.configuration.savedGames);
}

} // namespace
