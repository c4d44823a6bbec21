#pragma once

#include "platform/time/DateTime.h"

namespace platform {

/// The device's clocks and time zone. Any thread may read them.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed start. Setting the wall clock does not move it, and it runs on through suspend.
    virtual TimeSpan monotonic() const = 0;

    /// The wall clock, which the player can set.
    virtual DateTime utcNow() const = 0;

    /// Local time minus UTC at the moment `utc`.
    virtual TimeSpan utcOffset(DateTime utc) const = 0;

    DateTime localNow() const { return toLocal(utcNow()); }
    DateTime toLocal(DateTime utc) const { return utc + utcOffset(utc); }

    /// A local time that summer time skips or repeats may be read with the offset of either side.
    DateTime toUtc(DateTime local) const { return local - utcOffset(local - utcOffset(local)); }
};

} // namespace platform
