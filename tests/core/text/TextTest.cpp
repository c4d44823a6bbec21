/*
 * Checks the text helpers on UTF-8 input: case, trimming, splitting and replacing, then the
 * conversion to UTF-16 and back. Literal strings stand on both sides, so a changed edge case shows
 * as a plain difference.
 */
#include "core/text/Text.h"

#include "core/text/StringExtensions.h"
#include "core/text/Unicode.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, CaseChangesReachBeyondAscii) {
    EXPECT_EQ(text::toLower("ÉCLAIR Ω 日本"), "éclair ω 日本");
    EXPECT_EQ(text::toUpper("éclair я"), "ÉCLAIR Я");
    EXPECT_TRUE(text::equalsIgnoringCase("Éa", "éA"));
    EXPECT_FALSE(text::equalsIgnoringCase("ab", "ABC"));
    EXPECT_TRUE(StringExtensions::CaseInsensitiveContains("Music_Hub", "c_h"));
}

TEST(Text, TrimsSplitsAndReplaces) {
    EXPECT_EQ(text::trim("\u3000 a à\u00A0\r\n"), "a à");
    // Separators are taken from the left without overlap, and one at the very end leaves an empty
    // last piece.
    EXPECT_THAT(text::split("a%$%%$%b%$%", "%$%"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(text::split("", ","), ElementsAre(""));
    EXPECT_THAT(text::split(",a,,b", ",", text::EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(text::replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(text::replace("abc", "", "x"), "abc");
    EXPECT_EQ(StringExtensions::ReplaceFirst("a-a", "a", "b"), "b-a");
    EXPECT_EQ(text::bracketed(std::vector{1, 2}), R"(["1","2"])");
    EXPECT_EQ(text::bracketed(std::vector<int>()), "[]");
}

TEST(Unicode, AnyRunOfUnitsSurvivesTheTripThroughBytes) {
    EXPECT_EQ(text::toUtf16("aé日😀"), u"aé日😀");
    EXPECT_EQ(text::fromUtf16(u"aé日😀"), "aé日😀");
    // The emoji takes two units, a surrogate pair, and the others one each.
    EXPECT_EQ(text::utf16Length("aé日😀"), 5u);

    std::u16string everyUnit;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        everyUnit += static_cast<char16_t>(unit);
    }
    // Almost all surrogates here stand alone; only 0xDBFF and 0xDC00 meet as a valid pair.
    EXPECT_TRUE(text::toUtf16(text::fromUtf16(everyUnit)) == everyUnit);
}

TEST(Unicode, MalformedBytesReadAsReplacementCharacters) {
    EXPECT_EQ(text::toUtf16("\xC3z\xC0\x80\xFF\xE6\x97"), u"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}
