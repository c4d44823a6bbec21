#pragma once

#include "platform/time/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

/// What the store shows beside a saved game.
struct SavedGameDetails {
    TimeSpan playedTime;
    std::string description;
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

    virtual void enableDebugLog() {}
    /// Makes this the game's social service. Either kind of failure may throw.
    virtual void activate() {}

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
