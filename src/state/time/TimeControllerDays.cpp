/*
 * Derives calendar values from the clock: day numbers, the spans left until midnight or midday,
 * and moments that suit a notification. Day boundaries come from `date()`, which drops the time of
 * day, so `startOfNextDay` and the "sensible" hours are counted from midnight. Most calculations
 * rest on `timeNow`, but `notificationTimeTomorrow` asks the platform clock directly.
 */
#include "core/text/Dates.h"
#include "engine/base/Random.h"
#include "platform/Platform.h"
#include "state/time/TimeController.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

constexpr int firstSensibleHour = 9;
constexpr int lastSensibleHour = 19;

DateTime localNow() {
    return platform::clock().toLocal(TimeController::timeNow());
}

DateTime startOfNextDay(DateTime moment) {
    return moment.date().addDays(1);
}

} // namespace

int TimeController::GetIntForDate(DateTime date) {
    // Packs the date into decimal digits: 7 March 2024 gives 20240307. Such numbers sort by date,
    // but their difference is not a count of days.
    return date.year() * 10000 + date.month() * 100 + date.day();
}

int TimeController::GetTodayInt(TimeSpan offset) {
    return GetIntForDate(localNow() + offset);
}

int TimeController::GetTodayIntWithoutYear() {
    // Drops the year: 20240307 becomes 307.
    return GetTodayInt() % 10000;
}

int TimeController::GetDaysSinceEpochInt() {
    return (localNow() - DateTime::unixEpoch()).days();
}

TimeSpan TimeController::timeUntilMidnight(bool local) {
    const DateTime now = local ? localNow() : timeNow();
    return startOfNextDay(now) - now;
}

TimeSpan TimeController::timeUntilLocalMiddayTomorrow() {
    return timeUntilMidnight(true) + TimeSpan::fromHours(12);
}

DateTime TimeController::notificationTimeTomorrow(int minHour, int maxHour) {
    return startOfNextDay(platform::clock().localNow()).addHours(engine::random::range(minHour, maxHour));
}

DateTime TimeController::getNextSensibleTimeOfDay(DateTime date) {
    const DateTime local = platform::clock().toLocal(date);
    const DateTime morning = local.date().addHours(firstSensibleHour);
    // 20:30 moves to 9:00 the next day, 7:15 to 9:00 the same day, and 14:00 stays.
    return local > local.date().addHours(lastSensibleHour) ? morning.addDays(1) : std::max(local, morning);
}

DateTime TimeController::parseDate(std::string_view source, std::string_view format) {
    const auto date = text::parseDateExact(source, format);
    if (!date) {
        ZDebug::LogError("[TimeController] Failed to parse DateTime from dateTimeString: {}", source);
    }
    return date.value_or(DateTime::min());
}

std::string TimeController::dateToStandardString(DateTime date) {
    return text::formatDate(date, DateTimeFormat);
}
