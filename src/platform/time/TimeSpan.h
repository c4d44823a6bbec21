/*
 * Keeps a length of time as one signed 64-bit tick count, with conversions to and from doubles. A
 * value enters as ticks or through `ofUnits`, which scales a double, and leaves as ticks, as whole
 * parts or as a fractional total from `inUnits`. Sums and differences all end in binary `+` and
 * unary `-`, the two places that catch overflow. `DateTime` builds on this: it adds spans here
 * first, then limits the result to its own range.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace platform {

/// A signed length of time in ticks of 100 ns. A result that would overflow stops at `min` or `max`.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // These round to the nearest tick, and read NaN as zero.
    static constexpr TimeSpan fromMilliseconds(double count) { return ofUnits(count, ticksPerMillisecond); }
    static constexpr TimeSpan fromSeconds(double count) { return ofUnits(count, ticksPerSecond); }
    static constexpr TimeSpan fromMinutes(double count) { return ofUnits(count, ticksPerMinute); }
    static constexpr TimeSpan fromHours(double count) { return ofUnits(count, ticksPerHour); }
    static constexpr TimeSpan fromDays(double count) { return ofUnits(count, ticksPerDay); }

    static constexpr TimeSpan zero() { return {}; }
    static constexpr TimeSpan min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    // The raw count, for exact work; the totals below go through a double and may lose the last
    // ticks.
    constexpr std::int64_t ticks() const { return length; }

    // The parts of "days.hours:minutes:seconds.milliseconds"; each has the sign of the span.
    constexpr int days() const { return static_cast<int>(length / ticksPerDay); }
    // Division and remainder both truncate toward zero, so -90 minutes gives -1 here and -30 from
    // `minutes()`.
    constexpr int hours() const { return static_cast<int>(length / ticksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(length / ticksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(length / ticksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(length / ticksPerMillisecond % 1000); }

    constexpr double totalDays() const { return inUnits(ticksPerDay); }
    constexpr double totalHours() const { return inUnits(ticksPerHour); }
    constexpr double totalMinutes() const { return inUnits(ticksPerMinute); }
    constexpr double totalSeconds() const { return inUnits(ticksPerSecond); }
    constexpr double totalMilliseconds() const { return inUnits(ticksPerMillisecond); }

    // The abs of `min()` is `max()`, because the negation saturates.
    constexpr TimeSpan abs() const { return length < 0 ? -*this : *this; }

    constexpr TimeSpan operator+(TimeSpan other) const {
        std::int64_t sum = 0;
        // Only two spans of the same sign can overflow, so the sign of either one tells which end
        // was passed.
        if (__builtin_add_overflow(length, other.length, &sum)) {
            return other.length < 0 ? min() : max();
        }
        return TimeSpan(sum);
    }
    // `min()` has no positive counterpart in 64 bits: its negation would be one tick more than
    // `max()`.
    constexpr TimeSpan operator-() const { return *this == min() ? max() : TimeSpan(-length); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Also supplies the `==` that the negation uses.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : length(ticks) {}

    static constexpr TimeSpan ofUnits(double count, std::int64_t ticksPerUnit) {
        // NaN has to go first: it fails both comparisons below and would reach the integer cast,
        // which is undefined for it.
        if (__builtin_isnan(count)) {
            return zero();
        }
        const std::int64_t mostUnits = max().length / ticksPerUnit;
        // Catches infinities too. Past this point the count is less than `mostUnits` in size, so
        // neither the cast nor the final sum can overflow.
        if (count >= static_cast<double>(mostUnits) || count <= -static_cast<double>(mostUnits)) {
            return count < 0 ? min() : max();
        }
        // Whole units are scaled as integers: a double cannot hold every tick of a span of decades.
        const auto whole = static_cast<std::int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
        // The cast truncates, so half a tick is added away from zero first. For -1.5 seconds,
        // `whole` is -1 and `rest` is -5'000'000, giving -15'000'000 ticks.
        return TimeSpan(whole * ticksPerUnit + static_cast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    // Divides as integers first, so that a long span keeps its fraction better: 15'000'000 ticks
    // in seconds are 1 + 0.5.
    constexpr double inUnits(std::int64_t ticksPerUnit) const {
        const std::int64_t whole = length / ticksPerUnit;
        return static_cast<double>(whole) +
               static_cast<double>(length % ticksPerUnit) / static_cast<double>(ticksPerUnit);
    }

    // `ManualClock` holds spans in `std::atomic`, which needs this class to stay trivially
    // copyable.
    std::int64_t length = 0;
};

} // namespace platform
