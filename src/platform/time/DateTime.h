#pragma once

#include "platform/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A date and time as a calendar and a clock show them.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const CivilTime&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment of the Gregorian years 1 to 9999, in ticks of 100 ns. Arithmetic stops at `min` and `max`.
///
/// It carries no time zone: a value is UTC unless its name says local, and `Clock` converts between the two.
class DateTime {
public:
    /// The same as `min`.
    constexpr DateTime() = default;

    /// For dates known to exist; throws `std::out_of_range` on any other. Input goes through `fromCivil`.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// Nothing when there is no such date or time.
    static std::optional<DateTime> fromCivil(const CivilTime& civil);

    static constexpr DateTime fromTicks(std::int64_t ticks) {
        DateTime moment;
        moment.sinceYearOne = ticks < 0 ? 0 : ticks > lastTick ? lastTick : ticks;
        return moment;
    }
    static constexpr DateTime fromUnixSeconds(double seconds) { return unixEpoch().addSeconds(seconds); }

    /// Reads "2027-01-04T10:00:00Z". The time, its seconds, their fraction and the zone ("Z" or "+02:00") are
    /// optional. The result is UTC.
    static std::optional<DateTime> parseIso8601(std::string_view text);

    static constexpr DateTime min() { return {}; }
    static constexpr DateTime max() { return fromTicks(lastTick); }
    static constexpr DateTime unixEpoch() { return fromTicks(719'162 * TimeSpan::ticksPerDay); }

    /// Since 0001-01-01 00:00.
    constexpr std::int64_t ticks() const { return sinceYearOne; }
    constexpr double unixSeconds() const { return (*this - unixEpoch()).totalSeconds(); }
    /// Rounded down.
    constexpr std::int64_t wholeUnixSeconds() const {
        return sinceYearOne / TimeSpan::ticksPerSecond - unixEpoch().ticks() / TimeSpan::ticksPerSecond;
    }

    /// "2027-01-04T10:00:00Z", with the fraction of the second when there is one.
    std::string toIso8601() const;

    CivilTime civil() const;
    int year() const { return civil().year; }
    int month() const { return civil().month; }
    int day() const { return civil().day; }
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }
    constexpr DayOfWeek dayOfWeek() const {
        return static_cast<DayOfWeek>((sinceYearOne / TimeSpan::ticksPerDay + 1) % 7);
    }
    /// 1 on the first of January.
    int dayOfYear() const;

    /// The midnight that began this day.
    constexpr DateTime date() const { return *this - timeOfDay(); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan::fromTicks(sinceYearOne % TimeSpan::ticksPerDay); }

    constexpr DateTime addMilliseconds(double count) const {
        return *this + TimeSpan::fromMilliseconds(count);
    }
    constexpr DateTime addSeconds(double count) const { return *this + TimeSpan::fromSeconds(count); }
    constexpr DateTime addMinutes(double count) const { return *this + TimeSpan::fromMinutes(count); }
    constexpr DateTime addHours(double count) const { return *this + TimeSpan::fromHours(count); }
    constexpr DateTime addDays(double count) const { return *this + TimeSpan::fromDays(count); }

    constexpr DateTime operator+(TimeSpan span) const {
        return fromTicks((TimeSpan::fromTicks(sinceYearOne) + span).ticks());
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const {
        return TimeSpan::fromTicks(sinceYearOne - earlier.sinceYearOne);
    }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t lastTick = 3'652'059 * TimeSpan::ticksPerDay - 1;

    std::int64_t sinceYearOne = 0;
};

} // namespace platform
