#pragma once

#include "platform/backend/Json.h"
#include "platform/time/DateTime.h"
#include "terrain/catalogue/LevelItem.h"

#include <optional>

/// Today's daily level, as the backend's title data "DailyLevel" describes it.
struct PlayFabDailyLevelData {
    int DayNumber = 0;
    int Seed = 0;
    std::int64_t DayStartTimestampUTC = 0;
    std::int64_t DayEndTimestampUTC = 0;
    /// Days of one leaderboard.
    int CycleLength = 3;

    /// Nothing unless the text is a JSON object.
    static std::optional<PlayFabDailyLevelData> read(std::string_view text);

    /// Negative once the cycle is over.
    platform::TimeSpan GetTimeRemainingForCurrentDailyLevel() const;
    int GetCurrentCycle() const;
    bool IsInSameCycle(int otherDayNumber) const;
};

/// One row of the backend's leaderboard.
struct LeaderboardScoreFromCloud {
    std::string PlayerPlayFabMasterId;
    std::string PlayerDisplayName;
    int Score = 0;
};

/// A leaderboard row for the screens.
struct PlayFabLeaderboardEntry {
    /// From 0; equal scores share one.
    int LeaderboardPosition = 0;
    int Score = 0;
    std::string PlayerDisplayName;
    bool IsCurrentPlayer = false;

    std::string toString() const;
};

/// What a finished leaderboard paid.
struct LeaderboardRewardForGame {
    std::string LeaderboardId;
    int LeaderboardVersion = 0;
    int FinalScore = 0;
    int FinalRank = 0;
    DailyLevelReward RewardData;

    static LeaderboardRewardForGame read(const platform::Json& object);
};

/// The game's day numbers, counted in whole UTC days from 2022-04-01.
namespace DailyLevelLeaderboardHelpers {

inline constexpr platform::DateTime dailyLevelStartDay() {
    return platform::DateTime::unixEpoch().addSeconds(1648771200);
}

/// Ten minutes before midnight, `includeTimeBuffer` counts the next day already.
int GetCurrentDayNumber(bool includeTimeBuffer);
int DateToDayNumber(platform::DateTime date);
platform::DateTime DayNumberToDate(int dayNumber);

} // namespace DailyLevelLeaderboardHelpers
