#include "platform/time/SystemClock.h"

#include <ctime>

namespace platform {
namespace {

TimeSpan readClock(clockid_t id) {
    timespec time{};
    clock_gettime(id, &time);
    return TimeSpan::fromTicks(time.tv_sec * TimeSpan::ticksPerSecond + time.tv_nsec / 100);
}

} // namespace

TimeSpan SystemClock::monotonic() const {
    // CLOCK_MONOTONIC stands still during suspend, which would look like the wall clock being moved.
    return readClock(CLOCK_BOOTTIME);
}

DateTime SystemClock::utcNow() const {
    return DateTime::unixEpoch() + readClock(CLOCK_REALTIME);
}

TimeSpan SystemClock::utcOffset(DateTime utc) const {
    // On its own, localtime_r does not notice a zone that changed while the game ran.
    tzset();
    const std::time_t seconds = utc.wholeUnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::fromTicks(local.tm_gmtoff * TimeSpan::ticksPerSecond)
                                         : TimeSpan();
}

} // namespace platform
