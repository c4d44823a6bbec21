#pragma once

#include "platform/time/DateTime.h"

#include <string_view>

/// A window of UTC time, both ends included, that is tested against the trusted clock.
class EventTimeLock {
public:
    /// Always active.
    EventTimeLock() = default;
    EventTimeLock(platform::DateTime start, platform::DateTime end) : startDateUTC(start), endDateUTC(end) {}
    /// From texts such as "2027-01-04 10:00:00 AM". One that does not parse becomes the minimum date.
    EventTimeLock(std::string_view startText, std::string_view endText);

    void reset(platform::DateTime start, platform::DateTime end) { *this = {start, end}; }

    bool isEventActive() const;
    bool isEventOver() const;
    /// Zero while active, and negative afterwards.
    platform::TimeSpan timeUntilEvent() const;

    platform::DateTime startDateUTC = platform::DateTime::min();
    platform::DateTime endDateUTC = platform::DateTime::max();
};
