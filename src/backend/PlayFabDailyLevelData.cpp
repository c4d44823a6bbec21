/*
 * Turns the backend's daily-level JSON into plain structs and does the day arithmetic on them. The
 * cycle methods divide the day number by the cycle length that read() filled in, and the remaining
 * time runs from the cloud clock to the end of the cycle's last day. The helpers at the end
 * convert between dates and day numbers, and take the current day from the platform clock instead.
 */
#include "backend/PlayFabDailyLevelData.h"

#include "core/logging/ZDebug.h"
#include "platform/Platform.h"
#include "state/time/CloudTime.h"

using platform::Json;

namespace {

int intOf(const Json& value, int fallback = 0) {
    return value.asInt32().value_or(fallback);
}

} // namespace

std::optional<PlayFabDailyLevelData> PlayFabDailyLevelData::read(std::string_view text) {
    const std::optional<Json> json = Json::parse(text);
    if (!json || !json->asObject()) {
        return std::nullopt;
    }
    // A number that cannot be read does not fail the whole: it becomes 0, and CycleLength becomes
    // 3, the struct's own default.
    return PlayFabDailyLevelData{.DayNumber = intOf((*json)["DayNumber"]),
                                 .Seed = intOf((*json)["Seed"]),
                                 .DayStartTimestampUTC = (*json)["DayStartTimestampUTC"].integerOr(0),
                                 .DayEndTimestampUTC = (*json)["DayEndTimestampUTC"].integerOr(0),
                                 .CycleLength = intOf((*json)["CycleLength"], 3)};
}

int PlayFabDailyLevelData::GetCurrentCycle() const {
    // A length of 0 would divide by zero, so it counts as cycle 0 throughout. With length 3, days
    // 6, 7 and 8 are cycle 2.
    return CycleLength == 0 ? 0 : DayNumber / CycleLength;
}

bool PlayFabDailyLevelData::IsInSameCycle(int otherDayNumber) const {
    return CycleLength == 0 || DayNumber / CycleLength == otherDayNumber / CycleLength;
}

platform::TimeSpan PlayFabDailyLevelData::GetTimeRemainingForCurrentDailyLevel() const {
    const platform::DateTime now = CloudTime::UtcTime();
    const platform::DateTime dayEnd = platform::DateTime::unixEpoch().addSeconds(double(DayEndTimestampUTC));
    // The remainder by 0 is undefined, and so is that of the smallest int by -1, so both lengths
    // bypass the division.
    const int daysInto =
        CycleLength == 0 || CycleLength == -1 ? (CycleLength == 0 ? DayNumber : 0) : DayNumber % CycleLength;
    // On day 7 of a 3-day cycle daysInto is 1, so the end lies 3 - 1 - 1 = 1 day after today's
    // end, at the close of day 8.
    const platform::DateTime cycleEnd = dayEnd.addDays(CycleLength - daysInto - 1);
    const platform::TimeSpan remaining = cycleEnd - now;
    ZDebug::Log(
        "Current time: {} - Day end time: {} - Day Number: {} - Days into cycle: {} - Days remaining in "
        "cycle: {} - Final cycle end time: {} - Remaining time: {}d {}h",
        now.toIso8601(), dayEnd.toIso8601(), DayNumber, daysInto, CycleLength - daysInto,
        cycleEnd.toIso8601(), remaining.days(), remaining.hours());
    return remaining;
}

std::string PlayFabLeaderboardEntry::toString() const {
    return fmt::format("{} - {} - {} - {}", LeaderboardPosition, Score, PlayerDisplayName, IsCurrentPlayer);
}

LeaderboardRewardForGame LeaderboardRewardForGame::read(const Json& object) {
    const Json& data = object["RewardData"];
    DailyLevelReward reward;
    reward.rewardIndex = intOf(data["rewardIndex"]);
    reward.lowRank = intOf(data["lowRank"]);
    reward.rewardRaw = data["rewardRaw"].stringOr();
    reward.starReward = intOf(data["starReward"]);
    reward.crystalReward = intOf(data["crystalReward"]);
    reward.ticketReward = intOf(data["ticketReward"]);
    for (const Json& argument : data["args"].elements()) {
        reward.args.push_back(argument.stringOr());
    }
    return {.LeaderboardId = object["LeaderboardId"].stringOr(),
            .LeaderboardVersion = intOf(object["LeaderboardVersion"]),
            .FinalScore = intOf(object["FinalScore"]),
            .FinalRank = intOf(object["FinalRank"]),
            .RewardData = std::move(reward)};
}

namespace DailyLevelLeaderboardHelpers {

int DateToDayNumber(platform::DateTime date) {
    // 2022-04-01 is day 0 and 2022-04-03 is day 2.
    return (date - dailyLevelStartDay()).days();
}

platform::DateTime DayNumberToDate(int dayNumber) {
    return dailyLevelStartDay().addDays(dayNumber);
}

int GetCurrentDayNumber(bool includeTimeBuffer) {
    const platform::DateTime now = platform::clock().utcNow();
    platform::DateTime day = now.date();
    // One clock reading serves both date and hour, so they agree around midnight. On 2022-04-03
    // the buffer gives day 2 at 23:49 and day 3 from 23:50.
    if (includeTimeBuffer && now.hour() == 23 && now.minute() >= 50) {
        day = day.addDays(1);
    }
    return DateToDayNumber(day);
}

} // namespace DailyLevelLeaderboardHelpers
