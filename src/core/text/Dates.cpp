/*
 * Writes and reads dates by cutting a pattern into runs of one repeated character and handling one
 * run at a time. Both directions look up number fields in the same table, and treat other runs as
 * AM/PM, an offset or literal text. Reading gathers the fields first and builds the date only when
 * the whole pattern has matched. `parseDate` puts a list of patterns through that reader before it
 * turns to ISO 8601.
 */
#include "core/text/Dates.h"

#include "core/text/Text.h"

#include <algorithm>

using platform::CivilTime;
using platform::DateTime;
using platform::TimeSpan;

namespace text {
namespace {

// Ties a pattern letter to the member that formatting reads and parsing fills. `mostDigits` limits
// parsing only.
struct NumberField {
    char letter;
    int CivilTime::* part;
    std::size_t mostDigits;
};

constexpr NumberField numberFields[] = {
    {'y', &CivilTime::year, 4},   {'M', &CivilTime::month, 2},       {'d', &CivilTime::day, 2},
    {'H', &CivilTime::hour, 2},   {'h', &CivilTime::hour, 2},        {'m', &CivilTime::minute, 2},
    {'s', &CivilTime::second, 2}, {'f', &CivilTime::millisecond, 3},
};

// Null tells the caller that the run is not a number field.
const NumberField* numberFieldOf(char letter) {
    const auto found = std::ranges::find(numberFields, letter, &NumberField::letter);
    return found == std::end(numberFields) ? nullptr : found;
}

/// Removes the leading run of one character from `pattern`.
std::string_view takeRun(std::string_view& pattern) {
    // The pattern must not be empty. If one character fills it to the end, the search gives `npos`
    // and the run is all of it.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::string formatRun(std::string_view run, const CivilTime& civil, TimeSpan utcOffset) {
    if (const NumberField* field = numberFieldOf(run.front())) {
        // Maps hours to 1 through 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
        const int number = field->letter == 'h' ? (civil.hour + 11) % 12 + 1 : civil.*field->part;
        // The width is a minimum, so "yy" still writes 2024 in full.
        return fmt::format("{:0{}}", number, run.size());
    }
    if (run == "tt") {
        return civil.hour < 12 ? "AM" : "PM";
    }
    if (run == "zzz") {
        // The sign is written apart from the absolute parts, so that minus half an hour reads
        // "-00:30".
        return fmt::format("{}{:02}:{:02}", utcOffset < TimeSpan::zero() ? '-' : '+', utcOffset.abs().hours(),
                           utcOffset.abs().minutes());
    }
    return std::string(run);
}

/// Collects the fields of one date text.
class DateReader {
public:
    explicit DateReader(std::string_view source) : rest(source) {}

    std::optional<ZonedDate> read(std::string_view pattern) {
        while (!pattern.empty()) {
            if (!readRun(takeRun(pattern))) {
                return std::nullopt;
            }
        }
        // This waits for the whole pattern because "tt" may follow the hour. 12 AM becomes 0, 12
        // PM stays 12 and 2 PM becomes 14.
        if (hasTwelveHourClock) {
            civil.hour = civil.hour % 12 + (isAfternoon ? 12 : 0);
        }
        // Text left over after the pattern is a failure too.
        const auto date = rest.empty() ? DateTime::fromCivil(civil) : std::nullopt;
        return date ? std::optional(ZonedDate{*date, utcOffset}) : std::nullopt;
    }

private:
    bool readRun(std::string_view run) {
        if (const NumberField* field = numberFieldOf(run.front())) {
            hasTwelveHourClock |= field->letter == 'h';
            // The run's length is the fewest digits accepted, so "d" takes "2" or "12" but "dd"
            // refuses "2". With a 12-hour clock, an hour above 12 fails here, before the
            // conversion could hide it.
            return readNumber(civil.*field->part, run.size(), field->mostDigits) &&
                   (!hasTwelveHourClock || civil.hour <= 12);
        }
        if (run == "tt") {
            isAfternoon = take("PM");
            return isAfternoon || take("AM");
        }
        return run == "zzz" ? readOffset() : take(run);
    }

    // The sign is required, the hour has one or two digits and the minutes exactly two. "-05:30"
    // gives -(5 * 60 + 30) = -330 minutes.
    bool readOffset() {
        const bool negative = take("-");
        int hours = 0;
        int minutes = 0;
        if (!((negative || take("+")) && readNumber(hours, 1, 2) && take(":") && readNumber(minutes, 2, 2))) {
            return false;
        }
        utcOffset = TimeSpan::fromMinutes((negative ? -1 : 1) * (hours * 60 + minutes));
        return hours <= 14 && minutes < 60;
    }

    bool readNumber(int& number, std::size_t fewestDigits, std::size_t mostDigits) {
        number = 0;
        std::size_t count = 0;
        // Stopping at `mostDigits` lets fields stand side by side: "yyyyMMdd" splits "20240302"
        // into 2024, 3 and 2. It also keeps the number far from overflow.
        for (; count < mostDigits && !rest.empty() && isDigit(rest.front()); ++count) {
            number = number * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return count >= fewestDigits;
    }

    // Consumes nothing on a mismatch, so the caller can try another literal at the same place.
    bool take(std::string_view literal) {
        const std::string_view next = rest.substr(0, literal.size());
        const bool found = equalsIgnoringCase(next, literal);
        rest.remove_prefix(found ? next.size() : 0);
        return found;
    }

    std::string_view rest;
    CivilTime civil;
    TimeSpan utcOffset;
    bool hasTwelveHourClock = false;
    bool isAfternoon = false;
};

} // namespace

std::string formatDate(DateTime date, std::string_view pattern, TimeSpan utcOffset) {
    const CivilTime civil = date.civil();
    std::string result;
    while (!pattern.empty()) {
        result += formatRun(takeRun(pattern), civil, utcOffset);
    }
    return result;
}

std::optional<ZonedDate> parseZonedDate(std::string_view source, std::string_view pattern) {
    return DateReader(source).read(pattern);
}

std::optional<DateTime> parseDateExact(std::string_view source, std::string_view pattern) {
    const auto date = parseZonedDate(source, pattern);
    return date ? std::optional(date->reading) : std::nullopt;
}

std::optional<DateTime> parseDate(std::string_view source) {
    source = trim(source);
    // Slashes with the year last mean month first: "3/2/2024" is 2 March. "2024/3/2" fails that
    // pattern, since the month takes "20" and no slash follows, and matches the third one.
    for (const std::string day : {"M/d/yyyy", "yyyy-M-d", "yyyy/M/d"}) {
        for (const char* time : {" h:mm:ss tt", " H:mm:ss", " h:mm tt", " H:mm", ""}) {
            if (const auto date = parseDateExact(source, day + time)) {
                return date;
            }
        }
    }
    return DateTime::parseIso8601(source);
}

} // namespace text
