#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Guarded calls into the device's games service: its signed-in player, achievements and leaderboards. A
/// failure inside the service is logged and answered with a neutral value, and a callback still runs.
namespace SocialWrapper {

/// The service's name in the log.
inline constexpr std::string_view serviceName = "GamesService";

using ReportCallback = std::function<void(bool)>;

bool canUseSocial();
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
inline constexpr int offlineState = 3;

bool authenticated();
std::string userName();
std::string id();
int state();
void Authenticate(const std::function<void(bool)>& callback);
void Authenticate(const std::function<void(bool, const std::string&)>& callback);
/// Once a run of the game.
void ActivateGPGS();

} // namespace localUser

} // namespace SocialWrapper
