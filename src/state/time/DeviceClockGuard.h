#pragma once

#include "platform/time/Clock.h"

/// Notices that the device's clock has been set, by comparing it with a clock that cannot be. Time spent
/// suspended moves both alike.
class DeviceClockGuard {
public:
    static constexpr platform::TimeSpan tolerance = platform::TimeSpan::fromMinutes(5);

    explicit DeviceClockGuard(const platform::Clock& clock) : clock(clock), expectedOrigin(origin()) {}

    /// True once for each time that the changes have added up to more than the tolerance.
    bool trips() {
        const platform::DateTime current = origin();
        if ((current - expectedOrigin).abs() <= tolerance) {
            return false;
        }
        expectedOrigin = current;
        return true;
    }

private:
    /// When the monotonic clock started, according to the device's clock.
    platform::DateTime origin() const { return clock.utcNow() - clock.monotonic(); }

    const platform::Clock& clock;
    platform::DateTime expectedOrigin;
};
