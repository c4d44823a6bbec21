/*
 * Turns day numbers into cycles and keeps two day marks in the platform preferences, so that they
 * outlast the session. The cycle picks the level, and the level's ids pick the team. Starting a
 * run writes the marks; the cycle of the pending one is later compared with today's to tell
 * whether a board may pay.
 */
#include "screens/daily/DailyLevels.h"

#include "backend/PlayFabDailyLevelData.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "run/roster/CharacterSaveController.h"
#include "terrain/catalogue/LevelSaveController.h"

namespace {

constexpr std::string_view pendingRewardKey = "EP_NTCRFDN";
constexpr std::string_view lastPlayedKey = "LastPlayedDaily";

} // namespace

namespace dailyLevels {

// With length 3, days 6, 7 and 8 all give cycle 2. A length of 0 or less gives cycle 0 instead of
// a division by zero.
int cycleOf(int dayNumber, int cycleLength) {
    return cycleLength > 0 ? dayNumber / cycleLength : 0;
}

int cycleOf(const PlayFabDailyLevelData& record) {
    return cycleOf(record.DayNumber, record.CycleLength);
}

const DailyLevelItem* levelOfCycle(int cycle) {
    const LevelSaveController& levels = *LevelSaveController::instance();
    if (levels.TESTDailyLevels) {
        // An id that matches nothing falls through to the cycle's own level.
        if (const DailyLevelItem* chosen = levels.GetDailyLevelItem(text::toLower(levels.TESTDailyLevelID))) {
            return chosen;
        }
    }
    return levels.GetCurrDailyLevel(cycle);
}

std::vector<CharacterPtr> teamOf(const DailyLevelItem& level) {
    std::vector<CharacterPtr> team;
    team.reserve(level.teamCharacters.size());
    for (const std::string& id : level.teamCharacters) {
        // Pushes one place per id, so that a slot indexes the team and the level's id list alike.
        team.push_back(CharacterSaveController::instance()->GetCharacterID(id));
    }
    return team;
}

bool rewardIsDue(int pendingDay, int today, int cycleLength) {
    // Compares cycles, not days: with length 3, a run on day 7 is not due on day 8, but is on day
    // 9.
    return pendingDay > 0 && cycleOf(pendingDay, cycleLength) < cycleOf(today, cycleLength);
}

int pendingRewardDay() {
    return platform::preferences().getInt(pendingRewardKey, -1);
}

void setPendingRewardDay(int dayNumber) {
    platform::preferences().setInt(pendingRewardKey, dayNumber);
}

int lastPlayedDay(int fallback) {
    return platform::preferences().getInt(lastPlayedKey, fallback);
}

void setLastPlayedDay(int dayNumber) {
    platform::preferences().setInt(lastPlayedKey, dayNumber);
}

void countRunStarted(int dayNumber, int cycleLength) {
    // Reads the old mark before it is replaced. With length 3 and a mark of 6, a run on day 8
    // changes nothing here, while one on day 9 moves the mark and posts.
    if (cycleOf(dayNumber, cycleLength) != cycleOf(lastPlayedDay(-1), cycleLength)) {
        setLastPlayedDay(dayNumber);
        NotificationServer::postNotification("UniqueDailyLevelPlayed");
    }
    setPendingRewardDay(dayNumber);
}

} // namespace dailyLevels
