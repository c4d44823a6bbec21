#pragma once

#include "run/roster/PlayerCharacter.h"

#include <optional>
#include <string_view>
#include <vector>

struct DailyLevelItem;
struct PlayFabDailyLevelData;

/// What the daily screens share: the level of a cycle, its fixed team and the marks that the player leaves.
///
/// One daily level is played for a whole cycle, so every screen picks it by the cycle, never by the day: a
/// retry, the results and the board then all name the level that the cycle's leaderboard ranks.
namespace dailyLevels {

/// Days of a cycle when no daily record is at hand, as at boot.
inline constexpr int defaultCycleLength = 3;

/// The cycle of a day number; days before the first cycle count as its own.
int cycleOf(int dayNumber, int cycleLength = defaultCycleLength);
/// The cycle that the record's day belongs to.
int cycleOf(const PlayFabDailyLevelData& record);

/// The daily level of a cycle, in definition order; the catalogue's test switch names another. Null without
/// daily levels.
const DailyLevelItem* levelOfCycle(int cycle);

/// The roster characters of the level's fixed team, in slot order; an unknown id stays an empty place.
std::vector<CharacterPtr> teamOf(const DailyLevelItem& level);

/// True when the board of `pendingDay`, the day of the last daily run started, may pay: its cycle is over by
/// `today`. A mark of 0 or less is none, and a mark ahead of the clock waits for it.
bool rewardIsDue(int pendingDay, int today, int cycleLength = defaultCycleLength);

/// The day of the last daily run started, whose leaderboard may still pay; -1 when nothing waits.
int pendingRewardDay();
void setPendingRewardDay(int dayNumber);
/// The day of the first daily run of the latest cycle played, or `fallback`.
int lastPlayedDay(int fallback);
void setLastPlayedDay(int dayNumber);

/// Marks a daily run of that day as started: its board may pay once the cycle is over, and the first run of a
/// cycle is told to the bus as "UniqueDailyLevelPlayed".
void countRunStarted(int dayNumber, int cycleLength);

} // namespace dailyLevels
