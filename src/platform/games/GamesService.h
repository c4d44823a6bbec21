#pragma once

#include "platform/time/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

/// What the store shows beside a saved game.
struct SavedGameDetails {
    TimeSpan playedTime;
    std::string description;
};

/// How the games service is set up when it is made the game's social service.
struct GamesServiceConfiguration {
    bool savedGames = false;
    /// Sign-in scopes beyond the basic one, such as "profile".
    std::vector<std::string> extraScopes;
    /// The backend's web client id, for which a server auth code is asked; empty asks for none.
    std::string serverAuthCodeClient;
    bool forceRefreshOfAuthCode = false;
};

/// An achievement of the signed-in player.
struct GamesAchievement {
    std::string id;
    /// A percentage.
    double percentCompleted = 0;
    bool completed = false;
    bool hidden = false;
};

/// What the service shows of an achievement, whoever looks.
struct GamesAchievementDescription {
    std::string id;
    std::string title;
    std::string achievedDescription;
    std::string unachievedDescription;
    bool hidden = false;
    int points = 0;
};

struct GamesScore {
    std::string leaderboardId;
    std::int64_t value = 0;
    std::string userId;
    int rank = 0;
};

struct GamesLeaderboard {
    std::string id;
    std::vector<std::string> userIds;
    std::vector<GamesScore> scores;
};

/// A player's picture, in rows of RGBA bytes; empty without one.
struct GamesImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Offline, as the service counts a player's states.
inline constexpr int gamesUserOffline = 3;

struct GamesUserProfile {
    std::string id;
    std::string userName;
    bool isFriend = false;
    int state = gamesUserOffline;
    GamesImage image;
};

/// A store's sign-in and saved games. A desktop has neither, so this base refuses every request.
///
/// Answers come on the main thread, possibly before the call returns.
class GamesService {
public:
    using SignInCallback = std::function<void(bool success, const std::string& errorText)>;
    using StatusCallback = std::function<void(SavedGameStatus)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual ~GamesService() = default;

    using ReportCallback = std::function<void(bool success)>;

    using AchievementsCallback = std::function<void(const std::vector<GamesAchievement>&)>;
    using DescriptionsCallback = std::function<void(const std::vector<GamesAchievementDescription>&)>;
    using ScoresCallback = std::function<void(const std::vector<GamesScore>&)>;
    using UsersCallback = std::function<void(const std::vector<GamesUserProfile>&)>;

    virtual void enableDebugLog() {}
    /// Sets the service up and makes it the game's social service. Either kind of failure may throw.
    virtual void activate(const GamesServiceConfiguration& /*configuration*/) {}

    virtual bool isSignedIn() const { return false; }
    virtual void signIn(const SignInCallback& done) { done(false, "This device has no games service"); }
    virtual std::string userName() const { return {}; }
    virtual std::string userId() const { return {}; }
    /// A one-time code with which the backend checks the sign-in; empty without one. Never log it.
    virtual std::string serverAuthCode(bool /*reauthenticate*/) { return {}; }

    /// `progress` is a percentage.
    virtual void reportProgress(std::string_view /*achievementId*/, double /*progress*/,
                                const ReportCallback& done) {
        done(false);
    }
    virtual void reportScore(std::int64_t /*score*/, std::string_view /*board*/, const ReportCallback& done) {
        done(false);
    }
    virtual void showAchievements() {}
    virtual void showLeaderboards() {}

    virtual GamesAchievement createAchievement() { return {}; }
    virtual GamesLeaderboard createLeaderboard() { return {}; }
    virtual void loadAchievementDescriptions(const DescriptionsCallback& done) { done({}); }
    virtual void loadAchievements(const AchievementsCallback& done) { done({}); }
    virtual void loadScores(std::string_view /*leaderboardId*/, const ScoresCallback& done) { done({}); }
    virtual void loadUsers(const std::vector<std::string>& /*userIds*/, const UsersCallback& done) {
        done({});
    }

    /// The signed-in player's profile: its name and id, state and picture.
    virtual GamesUserProfile localUser() const {
        return {.id = userId(), .userName = userName(), .state = isSignedIn() ? 0 : gamesUserOffline};
    }
    virtual std::vector<GamesUserProfile> friends() const { return {}; }
    virtual bool underage() const { return false; }
    virtual void loadFriends(const ReportCallback& done) { done(false); }

    /// Opens or creates a saved game, from the cache or the network. A conflict keeps the earlier version.
    virtual void openSavedGame(std::string_view /*name*/, const StatusCallback& done) {
        done(SavedGameStatus::AuthenticationError);
    }

    virtual void readSavedGame(std::string_view /*name*/, const ReadCallback& done) {
        done(SavedGameStatus::AuthenticationError, {});
    }

    /// Replaces the contents of an open saved game, and closes it.
    virtual void commitSavedGame(std::string_view /*name*/, std::string_view /*bytes*/,
                                 const SavedGameDetails& /*details*/, const StatusCallback& done) {
        done(SavedGameStatus::AuthenticationError);
    }
};

} // namespace platform
