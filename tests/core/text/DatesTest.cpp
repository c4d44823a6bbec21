/*
 * Checks that dates are written by pattern and read back, strictly with a given pattern or
 * leniently without one. A date with an offset keeps the local reading and the offset as separate
 * values, and UTC is worked out from both.
 */
#include "core/text/Dates.h"

#include <gtest/gtest.h>

using platform::DateTime;

TEST(Dates, EveryPatternReadsBackWhatItWrote) {
    // The cases include noon and midnight, which a twelve-hour clock both writes as 12, a leap
    // day, and the years 1 and 9999.
    const std::tuple<DateTime, const char*, const char*> cases[] = {
        {DateTime(2024, 3, 2, 14, 5, 9), "yyyy-MM-ddTHH:mm:ss", "2024-03-02T14:05:09"},
        {DateTime(2024, 3, 2, 14, 5, 9), "M/d/yyyy h:mm:ss tt", "3/2/2024 2:05:09 PM"},
        {DateTime(2024, 2, 29, 12), "yyyy/MM/dd hh:mm:ss tt zzz", "2024/02/29 12:00:00 PM +00:00"},
        {DateTime::min(), "yyyy-MM-dd hh:mm:ss tt", "0001-01-01 12:00:00 AM"},
        {DateTime(9999, 12, 31), "yyyy-MM-dd", "9999-12-31"},
    };
    for (const auto& [date, pattern, written] : cases) {
        EXPECT_EQ(text::formatDate(date, pattern), written);
        EXPECT_EQ(text::parseDateExact(written, pattern), date) << written;
    }
}

TEST(Dates, AnExactParseRefusesEverythingElse) {
    // Each text breaks the pattern in its own way: no leap day in 2023, a month of one digit, hour
    // 13 on a twelve-hour clock, minute 60, no AM or PM, a trailing space and a year 0.
    for (const char* bad : {"", "2023-02-29 01:00:00 AM", "2024-3-02 01:00:00 AM", "2024-03-02 13:00:00 PM",
                            "2024-03-02 01:60:00 AM", "2024-03-02 01:00:00", "2024-03-02 01:00:00 AM ",
                            "0000-01-01 01:00:00 AM"}) {
        EXPECT_FALSE(text::parseDateExact(bad, "yyyy-MM-dd hh:mm:ss tt")) << bad;
    }
}

TEST(Dates, AnOffsetIsKeptApartFromTheReading) {
    const char* pattern = "yyyy-MM-dd HH:mm:ss zzz";
    const auto date = text::parseZonedDate("2024-03-02 23:00:00 -03:30", pattern);
    ASSERT_TRUE(date);
    // The offset is subtracted to reach UTC, so 23:00 at -03:30 becomes 02:30 on the next day.
    EXPECT_EQ(date->utc(), DateTime(2024, 3, 3, 2, 30));
    EXPECT_EQ(text::formatDate(date->reading, pattern, date->utcOffset), "2024-03-02 23:00:00 -03:30");
}

TEST(Dates, TheLenientParseKnowsEveryFormTheGameWrites) {
    // Surrounding spaces, a lower-case "pm" and absent seconds are all accepted here, unlike in
    // the exact parse.
    for (const char* form :
         {"3/2/2024 2:05:00 PM", " 2024-03-02 02:05:00 pm", "2024-03-02 14:05", "2024-03-02T14:05:00"}) {
        EXPECT_EQ(text::parseDate(form), DateTime(2024, 3, 2, 14, 5)) << form;
    }
    EXPECT_FALSE(text::parseDate("soon"));
}
