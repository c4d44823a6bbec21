/*
 * Words spans of time for the player by choosing a localized phrase and filling in its numbers.
 * Countdowns, whether given as a date or as the end of the day, all pass through
 * `getTimeUntilTimespanEndsString`, while past times go through `howLongAgo` or
 * `timespanToShortString`. The thresholds decide which unit is shown.
 */
#include "core/text/Dates.h"
#include "core/text/Numbers.h"
#include "presentation/ContentKey.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "state/time/TimeController.h"

using platform::TimeSpan;

namespace {

std::string phrase(const TextKey& key, const auto&... values) {
    return SimplifiedLocControl::localString(key, values...);
}

std::string rounded(double count) {
    return text::grouped(count, 0);
}

} // namespace

std::string TimeController::getTimeUntilTimespanEndsString(TimeSpan span) {
    if (span.days() > 0) {
        return span.hours() > 0 ? phrase("timer_format_with_days_hours", span.days(), span.hours())
                                : phrase("timer_format_just_days", span.days());
    }
    if (span.hours() <= 0) {
        // The floor of 1 makes a span of 20 seconds, or one already over, read as one minute.
        return phrase("timer_format_just_minutes", std::max(span.minutes(), 1));
    }
    // Minutes are padded to two digits beside hours, so 2 hours and 5 minutes supplies "05".
    return span.minutes() > 0
               ? phrase("timer_format_with_hours", span.hours(), fmt::format("{:02}", span.minutes()))
               : phrase("timer_format_just_hours", span.hours());
}

std::string TimeController::getTimeUntilString(DateTime date) {
    return getTimeUntilTimespanEndsString(date - timeNow());
}

std::string TimeController::timeTillEndOfDayString(bool local) {
    return getTimeUntilTimespanEndsString(timeUntilMidnight(local));
}

std::string TimeController::howLongAgo(std::string_view dateText) {
    if (const auto date = text::parseDate(dateText)) {
        return howLongAgo(timeNow() - *date);
    }
    ZDebug::LogWarning("[TimeController] Could not parse time format: {}", dateText);
    return phrase("time_ago_unknown");
}

std::string TimeController::howLongAgo(TimeSpan span) {
    // 80 minutes is still told in minutes; 96 minutes becomes 1.6 hours.
    if (span.totalHours() > 1.5) {
        return phrase("time_hours_ago", text::grouped(span.totalHours(), 1));
    }
    return span.totalMinutes() > 1 ? phrase("time_minutes_ago", rounded(span.totalMinutes()))
                                   : phrase("time_ago_short");
}

std::string TimeController::timespanToShortString(TimeSpan span) {
    if (span.totalDays() > 3650) {
        return phrase("timespan_never");
    }
    // The first band whose limit exceeds the span wins, so limits must rise. 75 minutes passes the
    // one-hour limit and takes "timespan_hour_ago"; 30 hours takes "timespan_day_ago". Bands
    // without a count of their own keep 1, and a negative span falls into the first.
    const struct {
        TimeSpan limit;
        TextKey key;
        double count = 1;
    } bands[] = {
        {TimeSpan::fromSeconds(5), TextKey("timespan_now")},
        {TimeSpan::fromMinutes(1), TextKey("timespan_seconds_ago"), span.totalSeconds()},
        {TimeSpan::fromMinutes(2), TextKey("timespan_minute_ago")},
        {TimeSpan::fromHours(1), TextKey("timespan_minutes_ago"), span.totalMinutes()},
        {TimeSpan::fromMinutes(90), TextKey("timespan_hour_ago")},
        {TimeSpan::fromDays(1), TextKey("timespan_hours_ago"), span.totalHours()},
        {TimeSpan::fromDays(2), TextKey("timespan_day_ago")},
    };
    for (const auto& [limit, key, count] : bands) {
        if (span < limit) {
            return phrase(key, rounded(count));
        }
    }
    return phrase("timespan_days_ago", rounded(span.totalDays()));
}
