#pragma once

namespace analytics {

/// How often the game has been started lately.
struct TimesOpened {
    int totalLast1Day = 0;
    int totalLast7Days = 0;
};

/// Counts one more start on the day number `today`, in the game state's list of the last seven days.
TimesOpened updateAndCalculateTimesOpenedCount(int today);

} // namespace analytics
