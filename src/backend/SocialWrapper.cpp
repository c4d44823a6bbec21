#include "backend/SocialWrapper.h"

#include "core/logging/ZDebug.h"
#include "engine/base/Services.h"
#include "platform/Platform.h"

namespace SocialWrapper {
namespace {

struct Activation {
    bool gpgsHasBeenActivated = false;
};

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

template <class Call>
void guardedWithCallback(std::string_view callName, const ReportCallback& callback, Call call) {
    try {
        call();
    } catch (const std::exception& failure) {
        ZDebug::LogError("[SocialWrapper] {}.{} failed with exception: {}", serviceName, callName,
                         failure.what());
        if (callback) {
            callback(false);
        }
    }
}

} // namespace

bool canUseSocial() {
    return true;
}

void ReportProgress(std::string_view achievementID, double progress, const ReportCallback& callback) {
    guardedWithCallback("ReportProgress()", callback, [&] {
        platform::gamesService().reportProgress(achievementID, progress, [callback](bool success) {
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
    if (!localUser::authenticated() || progress <= lastAccepted) {
        return;
    }
    if (!onPhoneOrTablet()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    ReportProgress(goalID, progress, callback);
}

void ReportScore(std::int64_t score, std::string_view board, const ReportCallback& callback) {
    guardedWithCallback("ReportScore()", callback, [&] {
        platform::gamesService().reportScore(score, board, [callback](bool success) {
            if (callback) {
                callback(success);
            }
        });
    });
}

void ShowAchievementsUI() {
    guarded("ShowAchievementsUI()", 0, [] {
        platform::gamesService().showAchievements();
        return 0;
    });
}

void ShowLeaderboardUI() {
    guarded("ShowLeaderboardUI()", 0, [] {
        platform::gamesService().showLeaderboards();
        return 0;
    });
}

namespace localUser {

bool authenticated() {
    return guarded("localUser.authenticated", false, [] { return platform::gamesService().isSignedIn(); });
}

std::string userName() {
    return guarded("localUser.userName", std::string(), [] { return platform::gamesService().userName(); });
}

std::string id() {
    return guarded("localUser.id", std::string(), [] { return platform::gamesService().userId(); });
}

int state() {
    return guarded("localUser.state", offlineState,
                   [] { return platform::gamesService().isSignedIn() ? 0 : offlineState; });
}

void Authenticate(const std::function<void(bool)>& callback) {
    Authenticate([callback](bool success, const std::string&) {
        if (callback) {
            callback(success);
        }
    });
}

void Authenticate(const std::function<void(bool, const std::string&)>& callback) {
    try {
        ActivateGPGS();
        platform::gamesService().signIn([callback](bool success, const std::string& errorText) {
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
        platform::gamesService().enableDebugLog();
        platform::gamesService().activate();
        return 0;
    });
    activation.gpgsHasBeenActivated = true;
}

} // namespace localUser
} // namespace SocialWrapper
