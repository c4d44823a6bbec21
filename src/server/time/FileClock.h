#pragma once

#include "platform/time/SystemClock.h"

#include <mutex>
#include <string>

namespace server {

/// The wall clock that another program keeps in a file, as one ISO 8601 time; the system's clock while the
/// file is missing or unreadable. The monotonic clock is the system's.
class FileClock : public platform::Clock {
public:
    explicit FileClock(std::string file) : file(std::move(file)) {}

    platform::TimeSpan monotonic() const override { return system.monotonic(); }
    platform::DateTime utcNow() const override;
    platform::TimeSpan utcOffset(platform::DateTime) const override { return {}; }

private:
    std::string file;
    platform::SystemClock system;
};

} // namespace server
