#pragma once

#include "platform/time/Clock.h"

#include <atomic>

namespace platform {

/// A clock that moves only when told to, for tests and scripts. Any thread may read or move it.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utc = DateTime(2027, 1, 4, 10), TimeSpan monotonic = {})
        : elapsed(monotonic), utcAtZero(utc - DateTime::min() - monotonic) {}

    /// Lets time pass: the wall clock and the monotonic clock move together.
    void advance(TimeSpan span) {
        TimeSpan before = elapsed;
        while (!elapsed.compare_exchange_weak(before, before + span)) {
        }
    }
    void advanceSeconds(double seconds) { advance(TimeSpan::fromSeconds(seconds)); }

    /// Moves the wall clock alone, as a player who changes the date does.
    void setUtc(DateTime utc) { utcAtZero = utc - DateTime::min() - elapsed; }
    void setUtcOffset(TimeSpan offset) { zone = offset; }

    TimeSpan monotonic() const override { return elapsed; }
    DateTime utcNow() const override { return DateTime::min() + (utcAtZero.load() + elapsed); }
    TimeSpan utcOffset(DateTime) const override { return zone; }

private:
    std::atomic<TimeSpan> elapsed;
    // The wall clock is kept relative to the monotonic one, so that no reader sees only one of them moved.
    std::atomic<TimeSpan> utcAtZero;
    std::atomic<TimeSpan> zone;
};

} // namespace platform
