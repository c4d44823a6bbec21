#pragma once

#include "platform/games/GamesService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Guarded calls into the device's games service: its signed-in player, achievements and leaderboards. A
/// failure inside the service is logged and answered with a neutral value, and a callback still runs.
namespace SocialWrapper {

/// The service's name in the log.
inline constexpr std::string_view serviceName = "GamesService";

using ReportCallback = std::function<void(bool)>;

bool canUseSocial();
/// The social service that the game has made its own; none before `localUser::ActivateGPGS`.
platform::GamesService* Active();
void Active(platform::GamesService* service);
/// A new achievement or leaderboard to fill in and report; none when the service fails.
std::optional<platform::GamesAchievement> CreateAchievement();
std::optional<platform::GamesLeaderboard> CreateLeaderboard();
void LoadAchievementDescriptions(
    const std::function<void(const std::vector<platform::GamesAchievementDescription>&)>& callback);
void LoadAchievements(const std::function<void(const std::vector<platform::GamesAchievement>&)>& callback);
void LoadScores(std::string_view leaderboardID,
                const std::function<void(const std::vector<platform::GamesScore>&)>& callback);
void LoadUsers(const std::vector<std::string>& userIDs,
               const std::function<void(const std::vector<platform::GamesUserProfile>&)>& callback);
/// The service runs on phones and tablets; everywhere else a report counts as accepted at once.
bool onPhoneOrTablet();
void ReportProgress(std::string_view achievementID, double progress, const ReportCallback& callback);
/// A goal's progress (a fraction of it, 100 once reached), reported when the player is signed in and it has
/// grown past `lastAccepted`. `callback` hears whether the service took it; nothing is heard when nothing was
/// sent.
void ReportGoalProgress(std::string_view goalID, float progress, float lastAccepted,
                        const ReportCallback& callback);
void ReportScore(std::int64_t score, std::string_view board, const ReportCallback& callback);
void ShowAchievementsUI();
void ShowLeaderboardUI();

namespace localUser {

/// Offline, as the service counts its states.
inline constexpr int offlineState = platform::gamesUserOffline;

bool authenticated();
std::string userName();
std::string id();
int state();
bool isFriend();
/// Empty without a picture.
platform::GamesImage image();
std::vector<platform::GamesUserProfile> friends();
bool underage();
void LoadFriends(const ReportCallback& callback);
void Authenticate(const std::function<void(bool)>& callback);
void Authenticate(const std::function<void(bool, const std::string&)>& callback);
/// Sets the service up, with saved games, the "profile" scope and, when the configuration names the
/// backend's web client ("GPGSWebClientId"), a server auth code; and makes it the social service. Once a run
/// of the game.
void ActivateGPGS();

} // namespace localUser

} // namespace SocialWrapper
