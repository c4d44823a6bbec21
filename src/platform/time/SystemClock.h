#pragma once

#include "platform/time/Clock.h"

namespace platform {

/// The operating system's clocks and time zone.
class SystemClock : public Clock {
public:
    TimeSpan monotonic() const override;
    DateTime utcNow() const override;
    TimeSpan utcOffset(DateTime utc) const override;
};

} // namespace platform
