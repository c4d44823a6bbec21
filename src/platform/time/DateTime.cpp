/*
 * Converts between calendar fields, ISO 8601 text and a count of ticks since the start of year 1.
 * `fromCivil` is the gate for calendar fields: the constructor and the parser both go through it,
 * and differ in that the constructor throws where the parser answers nothing. Parsing runs an
 * `IsoReader` over the text from front to back and looks at its failure flag only at the end.
 * Times are held as UTC, so a parsed zone offset is subtracted and the output ends in 'Z'.
 */
#include "platform/time/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

namespace platform {
namespace {

// Day zero of the tick count. `sys_days` counts from 1970, so conversions subtract or add this
// day.
constexpr std::chrono::sys_days firstDay = std::chrono::year(1) / 1 / 1;

bool isWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

/// Takes the pieces of an ISO 8601 text from its front. One piece that does not fit spoils the whole.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : rest(text) {}

    bool readEverything() const { return !failed && rest.empty(); }

    bool skip(char expected) {
        const bool found = rest.starts_with(expected);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Reads exactly `digits` digits. A missing one counts as 0 and sets `failed`, so callers may
    // carry on and check once at the end.
    int number(int digits) {
        int value = 0;
        for (int index = 0; index < digits; ++index) {
            value = value * 10 + digit();
        }
        return value;
    }

    int twoDigitsAfter(char separator) {
        failed |= !skip(separator);
        return number(2);
    }

    // Needs at least one digit. Each further digit is worth a tenth of the one before; once
    // `place` has been divided down to 0, extra digits are consumed but add nothing.
    TimeSpan fractionOfSecond() {
        std::int64_t ticks = 0;
        std::int64_t place = TimeSpan::ticksPerSecond;
        do {
            place /= 10;
            ticks += digit() * place;
        } while (isAtDigit());
        return TimeSpan::fromTicks(ticks);
    }

    TimeSpan zoneOffset() {
        const int sign = skip('+') ? 1 : skip('-') ? -1 : 0;
        if (sign == 0) {
            // The 'Z' is optional: a time with no zone at all is read as UTC.
            skip('Z');
            return {};
        }
        const int hours = number(2);
        const int minutes = twoDigitsAfter(':');
        failed |= hours > 23 || minutes > 59;
        // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330
        // minutes.
        return TimeSpan::fromMinutes(sign * (hours * 60 + minutes));
    }

private:
    bool isAtDigit() const { return !rest.empty() && isWithin(rest.front(), '0', '9'); }

    int digit() {
        if (!isAtDigit()) {
            failed = true;
            return 0;
        }
        const int value = rest.front() - '0';
        rest.remove_prefix(1);
        return value;
    }

    std::string_view rest;
    bool failed = false;
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto moment = fromCivil({year, month, day, hour, minute, second, millisecond});
    if (!moment) {
        throw std::out_of_range(fmt::format("there is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year,
                                            month, day, hour, minute, second, millisecond));
    }
    *this = *moment;
}

std::optional<DateTime> DateTime::fromCivil(const CivilTime& civil) {
    const bool inRange = isWithin(civil.year, 1, 9999) && isWithin(civil.month, 1, 12) &&
                         isWithin(civil.day, 1, 31) && isWithin(civil.hour, 0, 23) &&
                         isWithin(civil.minute, 0, 59) && isWithin(civil.second, 0, 59) &&
                         isWithin(civil.millisecond, 0, 999);
    // Checked before the date is built, because chrono's month and day types hold only small
    // unsigned numbers and do not keep an arbitrary int intact.
    if (!inRange) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date = std::chrono::year(civil.year) / civil.month / civil.day;
    // Catches days that pass the range check but are not in that month, such as 30 February, or 29
    // February in 2023.
    if (!date.ok()) {
        return std::nullopt;
    }
    return fromTicks((std::chrono::sys_days(date) - firstDay).count() * TimeSpan::ticksPerDay +
                     civil.hour * TimeSpan::ticksPerHour + civil.minute * TimeSpan::ticksPerMinute +
                     civil.second * TimeSpan::ticksPerSecond +
                     civil.millisecond * TimeSpan::ticksPerMillisecond);
}

CivilTime DateTime::civil() const {
    const std::chrono::year_month_day date = firstDay + std::chrono::days((*this - min()).days());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = hour(),
            .minute = minute(),
            .second = second(),
            .millisecond = millisecond()};
}

int DateTime::dayOfYear() const {
    // 1 February is 31 whole days after 1 January, so it answers 32.
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

std::optional<DateTime> DateTime::parseIso8601(std::string_view text) {
    IsoReader reader(text);
    // Braced initialisers run from left to right, which this relies on: each call takes its piece
    // off the front of the text.
    CivilTime civil{
        .year = reader.number(4), .month = reader.twoDigitsAfter('-'), .day = reader.twoDigitsAfter('-')};
    TimeSpan fraction;
    TimeSpan zone;
    // A date alone means midnight UTC. After a 'T', hours and minutes are required, while seconds,
    // fraction and zone may be left out.
    if (reader.skip('T')) {
        civil.hour = reader.number(2);
        civil.minute = reader.twoDigitsAfter(':');
        if (reader.skip(':')) {
            civil.second = reader.number(2);
            fraction = reader.skip('.') ? reader.fractionOfSecond() : TimeSpan();
        }
        zone = reader.zoneOffset();
    }
    const auto moment = fromCivil(civil);
    if (!moment || !reader.readEverything()) {
        return std::nullopt;
    }
    // "2024-03-01T12:00+02:00" has an offset of 120 minutes, so the result is 10:00 UTC.
    return *moment + fraction - zone;
}

std::string DateTime::toIso8601() const {
    const CivilTime time = civil();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day,
                                   time.hour, time.minute, time.second);
    // Whole seconds get no fraction. Otherwise trailing zeros go: 2500000 ticks are written as
    // ".2500000" and cut to ".25". As the fraction is not zero, a digit always remains after the
    // point.
    if (const std::int64_t fraction = sinceYearOne % TimeSpan::ticksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text + 'Z';
}

} // namespace platform
