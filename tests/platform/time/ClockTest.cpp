/*
 * Checks conversion between UTC and local time under a fixed time zone, and a manual clock whose
 * date can be set apart from its monotonic time.
 */
#include "platform/time/ManualClock.h"
#include "platform/time/SystemClock.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using platform::DateTime;

TEST(SystemClock, FollowsTheZoneAcrossSummerTime) {
    ScopedEnvironment environment;
    environment.set("TZ", "EST5EDT,M3.2.0,M11.1.0");
    const platform::SystemClock clock;

    // Clocks go forward at 07:00 UTC that day, so one hour of UTC moves local time from 1:30 to
    // 3:30.
    EXPECT_EQ(clock.toLocal(DateTime(2027, 3, 14, 6, 30)), DateTime(2027, 3, 14, 1, 30));
    EXPECT_EQ(clock.toLocal(DateTime(2027, 3, 14, 7, 30)), DateTime(2027, 3, 14, 3, 30));
    EXPECT_EQ(clock.toUtc(DateTime(2027, 3, 14, 3, 30)), DateTime(2027, 3, 14, 7, 30));
    // Five hours before the minimum is out of range, so the result stays there.
    EXPECT_EQ(clock.toLocal(DateTime::min()), DateTime::min());
}

TEST(ManualClock, SettingTheDateLeavesTheMonotonicClockAlone) {
    platform::ManualClock clock(DateTime(2027, 1, 4), platform::TimeSpan::fromSeconds(100));
    clock.advanceSeconds(20);
    EXPECT_EQ(clock.utcNow(), DateTime(2027, 1, 4, 0, 0, 20));

    clock.setUtc(DateTime(2020, 6, 1));
    clock.advanceSeconds(5);
    EXPECT_EQ(clock.utcNow(), DateTime(2020, 6, 1, 0, 0, 5));
    // 100 + 20 + 5, whatever the date was set to.
    EXPECT_EQ(clock.monotonic().totalSeconds(), 125);
}
