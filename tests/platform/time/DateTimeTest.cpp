/*
 * Pins down calendar dates, time spans and their ISO 8601 text with known values at the edges of
 * the range. Civil fields are turned into a moment, and the moment is read back as Unix seconds,
 * weekday, day of the year and civil fields again, so an error in either direction shows. Dates
 * that do not exist are refused, while arithmetic that leaves the range stops at its end.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::CivilTime;
using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;

TEST(DateTime, KnowsTheCalendarFromYearOneTo9999) {
    struct Case {
        CivilTime civil;
        std::int64_t unixSeconds;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The 1969 case lies half a second before the epoch: whole seconds round down to -1, where
    // cutting off the fraction would give 0. Day 60 in 2000 is 31 + 29.
    const Case cases[] = {
        {{1, 1, 1}, -62'135'596'800, DayOfWeek::Monday, 1},
        {{1900, 1, 1}, -2'208'988'800, DayOfWeek::Monday, 1},
        {{1969, 12, 31, 23, 59, 59, 500}, -1, DayOfWeek::Wednesday, 365},
        {{2000, 2, 29, 12}, 951'825'600, DayOfWeek::Tuesday, 60},
        {{9999, 12, 31, 23, 59, 59}, 253'402'300'799, DayOfWeek::Friday, 365},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.civil.year);
        const DateTime moment = DateTime::fromCivil(each.civil).value();
        EXPECT_EQ(moment.wholeUnixSeconds(), each.unixSeconds);
        EXPECT_EQ(moment.dayOfWeek(), each.dayOfWeek);
        EXPECT_EQ(moment.dayOfYear(), each.dayOfYear);
        EXPECT_EQ(moment.civil(), each.civil);
        // Here the fraction has to survive, or the 1969 case would come back half a second off.
        EXPECT_EQ(DateTime::fromUnixSeconds(moment.unixSeconds()), moment);
    }
}

TEST(DateTime, RefusesDatesThatDoNotExist) {
    // Month 257 would pass as January if it were narrowed to a byte before the check.
    const CivilTime cases[] = {{0, 1, 1},      {10000, 1, 1}, {1900, 2, 29},
                               {2027, 257, 1}, {2027, 4, 31}, {2027, 1, 1, 24}};
    for (const CivilTime& civil : cases) {
        EXPECT_FALSE(DateTime::fromCivil(civil)) << civil.year << "-" << civil.month << "-" << civil.day;
    }
    // The constructor has no empty result to return, so it throws where fromCivil gives nothing.
    EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange) {
    const DateTime today(2027, 1, 4);
    EXPECT_EQ(today + TimeSpan::max(), DateTime::max());
    EXPECT_EQ(today - TimeSpan::min(), DateTime::max());
    EXPECT_EQ(today.addDays(-1e300), DateTime::min());
    // Not a number leaves the date as it was, while a huge count of days stops at the end.
    EXPECT_EQ(today.addSeconds(NAN), today);
    EXPECT_EQ(DateTime::max().toIso8601(), "9999-12-31T23:59:59.9999999Z");
}

TEST(DateTime, ReadsIso8601AsUtc) {
    // The offset is subtracted: 01:00 at +05:30 is 19:30 on the day before, here also the year
    // before. Digits after the seventh decimal are dropped, not rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-04T10:00:00Z", "2027-01-04T10:00:00Z"},
        {"2027-01-04", "2027-01-04T00:00:00Z"},
        {"2027-01-04T10:30", "2027-01-04T10:30:00Z"},
        {"2027-01-01T01:00:00.250+05:30", "2026-12-31T19:30:00.25Z"},
        {"2027-01-04T10:00:00.000000199-02:00", "2027-01-04T12:00:00.0000001Z"},
    };
    for (const auto& [text, printed] : cases) {
        EXPECT_EQ(DateTime::parseIso8601(text).value().toIso8601(), printed);
    }
    for (const char* text : {"", "2027-1-4", "2027-02-30", "2027-01-04T", "2027-01-04T10:00:00.Z",
                             "2027-01-04T10:00:00Zx", "2027-01-04T10:00+25:00"}) {
        EXPECT_FALSE(DateTime::parseIso8601(text)) << text;
    }
}

TEST(TimeSpan, SplitsIntoPartsThatKeepItsSign) {
    const TimeSpan span = DateTime(2027, 1, 4) - DateTime(2027, 1, 5, 1, 3, 7, 250);
    EXPECT_EQ(span.days(), -1);
    EXPECT_EQ(span.hours(), -1);
    EXPECT_EQ(span.minutes(), -3);
    EXPECT_EQ(span.seconds(), -7);
    EXPECT_EQ(span.milliseconds(), -250);
    EXPECT_EQ(span.totalSeconds(), -90187.25);
    // A sixtieth of a second is 166,666.67 ticks, so this rounds to the nearest tick.
    EXPECT_EQ(TimeSpan::fromSeconds(-1.0 / 60).ticks(), -166'667);
}
