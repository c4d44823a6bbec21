/*
 * Pins the exact text that the number writers produce and the values that the lenient parsers
 * read. Each table pairs an input with its expected result and a loop checks the pairs. The number
 * parsers mostly get 42 as the fallback, so a refused text shows up as 42 and cannot be mistaken
 * for a parsed zero.
 */
#include "core/text/Numbers.h"

#include "core/text/MathfExtensions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MathfExtensions;

TEST(Numbers, AreWrittenTheSameInEveryLanguage) {
    // The f suffix matters: general writes 1.0f / 3 with seven digits, while roundTrip adds the
    // eighth that reading back the same float needs.
    const std::pair<std::string, std::string_view> cases[] = {
        {text::general(0.1f), "0.1"},
        {text::general(1e7f), "1E+07"},
        {text::general(1234567.0f), "1234567"},
        {text::general(1.0f / 3), "0.3333333"},
        {text::general(1e15), "1E+15"},
        {text::general(1e-5), "1E-05"},
        {text::general(-0.0), "0"},
        {text::roundTrip(0.1f), "0.1"},
        {text::roundTrip(16777216.0f), "16777216"},
        {text::roundTrip(1.0f / 3), "0.33333334"},
        {text::roundTrip(0.1 + 0.2), "0.30000000000000004"},
        {text::fixed(0.5, 4), "0.5000"},
        {text::fixed(2.5, 0), "3"},
        {text::fixed(-0.01, 1), "0.0"},
        {text::grouped(999), "999"},
        {text::grouped(-123456), "-123,456"},
        {text::grouped(1234567.25, 1), "1,234,567.3"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
}

TEST(LenientParsers, WholeNumbersComeInEveryStyle) {
    const std::pair<const char*, int> cases[] = {
        {"1,000", 1000}, {"(5)", -5}, {" 5- ", -5}, {"+7", 7},     {"1.0", 1},
        {"1.5e2", 150},  {"¤3", 3},   {"-¤3", -3},  {"0.0e99", 0}, {"-2147483648", INT32_MIN}};
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(parseInt(source, 42), expected) << source;
    }
    // A fraction is refused unless the exponent makes it whole: 1.5 falls back, but 1.5e2 above is
    // 150.
    for (const char* bad : {"", "1.5", "2147483648", "1e99999999999999999999", "(5", "-5-", ",5", "1e", "5x",
                            "- 5", ".", "0x10"}) {
        EXPECT_EQ(parseInt(bad, 42), 42) << bad;
    }
    // This is 2^53 + 1, which a double cannot hold, so a detour through double would end in 992.
    EXPECT_EQ(parseLong("9,007,199,254,740,993", 0), 9007199254740993);
}

TEST(LenientParsers, FloatsAcceptInfinityButNotNaN) {
    // A comma only groups digits, so "1,5" is 15.
    const std::pair<const char*, float> cases[] = {
        {"1,5", 15},  {".5", 0.5f}, {"-1E-02", -0.01f}, {"NaN", 42},
        {"1e99", 42}, {"1e-99", 0}, {"1.2.3", 42},      {"-Infinity", -INFINITY}};
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(parseFloat(source, 42), expected) << source;
    }
    EXPECT_EQ(parseDouble("1e99", 42), 1e99);
}

TEST(LenientParsers, OnlyAnEmptyFlagGivesTheDefault) {
    for (const char* yes : {"yes", "Y", "1", "10", "True", "tttt"}) {
        EXPECT_TRUE(parseBool(yes, false)) << yes;
    }
    // The fallback is the opposite of the expected answer, so falling back would fail the case.
    for (const char* no : {"no", "false", "0", "t", " yes"}) {
        EXPECT_FALSE(parseBool(no, true)) << no;
    }
    EXPECT_TRUE(parseBool("", true));
}
