#pragma once

#include "platform/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

/// Dates as text, by patterns such as "yyyy-MM-dd hh:mm:ss tt".
///
/// A pattern knows y (year), M (month), d (day), H (hour to 23), h (hour to 12), m (minute), s (second), fff
/// (millisecond), tt (AM or PM) and zzz (offset from UTC, "+02:00"). A repeated letter pads its number with
/// zeros to that width. Every other character stands for itself.
namespace text {

/// For a date that is only shown or read back by `parseDate`: "3/2/2024 2:05:09 PM".
inline constexpr std::string_view generalDatePattern = "M/d/yyyy h:mm:ss tt";

/// `utcOffset` only fills the zzz field; the date is written as it is.
std::string formatDate(platform::DateTime date, std::string_view pattern = generalDatePattern,
                       platform::TimeSpan utcOffset = {});

/// A clock reading and the offset from UTC that was written beside it.
struct ZonedDate {
    platform::DateTime reading;
    platform::TimeSpan utcOffset;

    platform::DateTime utc() const { return reading - utcOffset; }
};

/// Nothing unless the whole text follows the pattern and the date exists.
std::optional<ZonedDate> parseZonedDate(std::string_view source, std::string_view pattern);

/// The clock reading as written; an offset plays no part.
std::optional<platform::DateTime> parseDateExact(std::string_view source, std::string_view pattern);

/// Reads year-month-day or month/day/year, with or without a 12- or 24-hour time, and ISO 8601.
std::optional<platform::DateTime> parseDate(std::string_view source);

} // namespace text
