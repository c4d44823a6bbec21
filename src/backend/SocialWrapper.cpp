/*
 * Sends social calls to the service that `service()` picks and keeps its exceptions from the
 * caller. Calls that return a value run in `guarded`, which gives a fallback instead; calls that
 * answer later run in `guardedWithCallback`, which hands the fallback to the callback.
 * `Authenticate` first runs `ActivateGPGS`, which makes the device's service the active one, and
 * signs in after that.
 */
#include "backend/SocialWrapper.h"

#include "core/config/EnvironmentController.h"
#include "core/logging/ZDebug.h"
#include "engine/base/Services.h"
#include "platform/Platform.h"

namespace SocialWrapper {
namespace {

/// The configuration's web client id of the backend, for which the service issues server auth codes.
constexpr std::string_view webClientIdKey = "GPGSWebClientId";

// Fetched through `engine::service`, so the flag is shared by all calls of `ActivateGPGS`.
struct Activation {
    bool gpgsHasBeenActivated = false;
};

// `Answer` is deduced from `fallback`, whose type therefore sets the return type. Calls without a
// result pass 0 and return 0 for that reason. Exceptions that do not derive from `std::exception`
// go through to the caller.
template <class Answer, class Call>
Answer guarded(std::string_view callName, Answer fallback, Call call) {
    try {
        return call();
    } catch (const std::exception& failure) {
        ZDebug::LogError("[SocialWrapper] {}.{} failed with exception: {}", serviceName, callName,
                         failure.what());
        return fallback;
    }
}

// Covers the time in which `call` itself runs; an answer that the service gives later comes
// outside this `try`. When `call` returns normally, nothing is sent from here, and the answer is
// left to the service. The default `false` suits the reports, while the loaders pass an empty list
// of their own type.
template <class Call, class Callback, class Fallback = bool>
void guardedWithCallback(std::string_view callName, const Callback& callback, Call call,
                         const Fallback& fallback = false) {
    try {
        call();
    } catch (const std::exception& failure) {
        ZDebug::LogError("[SocialWrapper] {}.{} failed with exception: {}", serviceName, callName,
                         failure.what());
        if (callback) {
            callback(fallback);
        }
    }
}

/// The social service that calls go to: the active one, or the device's own before any is active.
platform::GamesService& service() {
    // Looked up anew for each call, so a change of the active platform counts from the next call
    // on.
    platform::GamesService* active = platform::activeSocialPlatform();
    return active ? *active : platform::gamesService();
}

/// Passes a platform's answer on to a callback that may be empty.
template <class Answer>
std::function<void(const Answer&)> passedOn(const std::function<void(const Answer&)>& callback) {
    // Holds a copy of the callback, since the service may answer after the caller's own is gone.
    // The test is needed because calling an empty `std::function` throws.
    return [callback](const Answer& answer) {
        if (callback) {
            callback(answer);
        }
    };
}

} // namespace

bool canUseSocial() {
    return true;
}

platform::GamesService* Active() {
    // The cast makes `Answer` a pointer to the service; a bare `nullptr` would be deduced as
    // `std::nullptr_t`.
    return guarded("Active", static_cast<platform::GamesService*>(nullptr),
                   [] { return platform::activeSocialPlatform(); });
}

void Active(platform::GamesService* chosen) {
    guarded("Active", 0, [chosen] {
        platform::setActiveSocialPlatform(chosen);
        return 0;
    });
}

std::optional<platform::GamesAchievement> CreateAchievement() {
    return guarded("CreateAchievement()", std::optional<platform::GamesAchievement>(),
                   [] { return std::optional(service().createAchievement()); });
}

std::optional<platform::GamesLeaderboard> CreateLeaderboard() {
    return guarded("CreateLeaderboard()", std::optional<platform::GamesLeaderboard>(),
                   [] { return std::optional(service().createLeaderboard()); });
}

void LoadAchievementDescriptions(
    const std::function<void(const std::vector<platform::GamesAchievementDescription>&)>& callback) {
    // Capturing by reference is enough here, because `guardedWithCallback` runs the lambda before
    // it returns. What the service keeps is the copy made by `passedOn`. The other loaders work
    // the same way.
    guardedWithCallback(
        "LoadAchievementDescriptions()", callback,
        [&] { service().loadAchievementDescriptions(passedOn(callback)); },
        std::vector<platform::GamesAchievementDescription>());
}

void LoadAchievements(const std::function<void(const std::vector<platform::GamesAchievement>&)>& callback) {
    guardedWithCallback(
        "LoadAchievements()", callback, [&] { service().loadAchievements(passedOn(callback)); },
        std::vector<platform::GamesAchievement>());
}

void LoadScores(std::string_view leaderboardID,
                const std::function<void(const std::vector<platform::GamesScore>&)>& callback) {
    guardedWithCallback(
        "LoadScores()", callback, [&] { service().loadScores(leaderboardID, passedOn(callback)); },
        std::vector<platform::GamesScore>());
}

void LoadUsers(const std::vector<std::string>& userIDs,
               const std::function<void(const std::vector<platform::GamesUserProfile>&)>& callback) {
    guardedWithCallback(
        "LoadUsers()", callback, [&] { service().loadUsers(userIDs, passedOn(callback)); },
        std::vector<platform::GamesUserProfile>());
}

void ReportProgress(std::string_view achievementID, double progress, const ReportCallback& callback) {
    // `passedOn` expects a callback that takes a const reference, and `ReportCallback` takes its
    // `bool` by value, so the test for an empty callback is written out here.
    guardedWithCallback("ReportProgress()", callback, [&] {
        service().reportProgress(achievementID, progress, [callback](bool success) {
            if (callback) {
                callback(success);
            }
        });
    });
}

bool onPhoneOrTablet() {
    return platform::device().kind == platform::DeviceKind::Android;
}

void ReportGoalProgress(std::string_view goalID, float progress, float lastAccepted,
                        const ReportCallback& callback) {
    // With 0.4 accepted last, a progress of 0.4 ends here and 0.5 goes on. `callback` is not run
    // on this path, so a caller must not wait for it. `authenticated()` is also false when the
    // service throws, which ends the report in the same way.
    if (!localUser::authenticated() || progress <= lastAccepted) {
        return;
    }
    // Reached only by a signed-in player with new progress. The callback runs inside this call,
    // before the caller gets control back.
    if (!onPhoneOrTablet()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    ReportProgress(goalID, progress, callback);
}

// Tests neither the sign-in nor the device, unlike `ReportGoalProgress`; a caller that needs those
// conditions must check them itself.
void ReportScore(std::int64_t score, std::string_view board, const ReportCallback& callback) {
    guardedWithCallback("ReportScore()", callback, [&] {
        service().reportScore(score, board, [callback](bool success) {
            if (callback) {
                callback(success);
            }
        });
    });
}

void ShowAchievementsUI() {
    guarded("ShowAchievementsUI()", 0, [] {
        service().showAchievements();
        return 0;
    });
}

void ShowLeaderboardUI() {
    guarded("ShowLeaderboardUI()", 0, [] {
        service().showLeaderboards();
        return 0;
    });
}

namespace localUser {

bool authenticated() {
    return guarded("localUser.authenticated", false, [] { return service().isSignedIn(); });
}

std::string userName() {
    return guarded("localUser.userName", std::string(), [] { return service().userName(); });
}

std::string id() {
    return guarded("localUser.id", std::string(), [] { return service().userId(); });
}

int state() {
    return guarded("localUser.state", offlineState, [] {
        platform::GamesService& games = service();
        // The sign-in is tested first, so `localUser()` is not asked for a signed-out player. A
        // failure gives the same `offlineState`, and callers can't tell the two apart.
        return games.isSignedIn() ? games.localUser().state : offlineState;
    });
}

bool isFriend() {
    return guarded("localUser.isFriend", false, [] { return service().localUser().isFriend; });
}

platform::GamesImage image() {
    return guarded("localUser.image", platform::GamesImage(), [] { return service().localUser().image; });
}

std::vector<platform::GamesUserProfile> friends() {
    return guarded("localUser.friends", std::vector<platform::GamesUserProfile>(),
                   [] { return service().friends(); });
}

bool underage() {
    return guarded("localUser.underage", false, [] { return service().underage(); });
}

void LoadFriends(const ReportCallback& callback) {
    // The callback hears only whether the loading worked; the profiles themselves are read with
    // `friends()`.
    guardedWithCallback("localUser.LoadFriends()", callback, [&] {
        service().loadFriends([callback](bool success) {
            if (callback) {
                callback(success);
            }
        });
    });
}

void Authenticate(const std::function<void(bool)>& callback) {
    // The lambda takes two arguments, which selects the other overload; one taking a single `bool`
    // would call this function again without end. The error text is dropped here.
    Authenticate([callback](bool success, const std::string&) {
        if (callback) {
            callback(success);
        }
    });
}

// Has its own `try` because this callback takes two arguments, which `guardedWithCallback` can't
// supply. A refusal by the service passes on its error text, and an exception passes on the
// message built below.
void Authenticate(const std::function<void(bool, const std::string&)>& callback) {
    try {
        // Must come before `service()`, which would otherwise be asked before the device's service
        // is set up and active.
        ActivateGPGS();
        service().signIn([callback](bool success, const std::string& errorText) {
            if (!success) {
                ZDebug::LogError("[SocialWrapper] {}.localUser.Authenticate() failed with error: '{}'",
                                 serviceName, errorText);
            }
            if (callback) {
                callback(success, errorText);
            }
        });
    } catch (const std::exception& failure) {
        const std::string message =
            fmt::format("{}.localUser.Authenticate() failed with exception: {}", serviceName, failure.what());
        ZDebug::LogError("[SocialWrapper] {}", message);
        if (callback) {
            callback(false, message);
        }
    }
}

void ActivateGPGS() {
    Activation& activation = engine::service<Activation>();
    if (activation.gpgsHasBeenActivated) {
        return;
    }
    guarded("Activate()", 0, [] {
        platform::GamesService& games = platform::gamesService();
        games.enableDebugLog();
        platform::GamesServiceConfiguration configuration{.savedGames = true, .extraScopes = {"profile"}};
        // With an empty value both fields keep their defaults, and the service is activated
        // without a client for auth codes.
        if (std::string client = EnvironmentController::stringForKey(webClientIdKey); !client.empty()) {
            configuration.serverAuthCodeClient = std::move(client);
            configuration.forceRefreshOfAuthCode = false;
        }
        games.activate(configuration);
        // Comes after `activate`, so a service whose activation throws is not made the active one.
        platform::setActiveSocialPlatform(&games);
        return 0;
    });
    // Set even when `guarded` caught a failure: the setup is tried once, and later sign-ins go on
    // without repeating it.
    activation.gpgsHasBeenActivated = true;
}

} // namespace localUser
} // namespace SocialWrapper
