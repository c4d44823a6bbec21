/*
 * Runs a table of typed texts through shapeArabic and compares the outcome in reading order. The
 * shaper returns characters as they stand on the page from the left, so reverseCharacters turns
 * them round and an Arabic word can be compared from its first letter on.
 */
#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>

namespace {

using engine::ArabicOptions;

// Arabic is written as escapes here, because an editor would join and reorder it.
TEST(ArabicShaper, ReversedResultListsCharactersFromTheRightOfThePage) {
    // Digits show the order best: "1,250" is expected as "052,1" because a number still runs from
    // left to right on the page. With keepDigitOrder off, "125" follows the letters and stays
    // "125" here. Cases without options use the defaults.
    const struct {
        const char* about;
        std::string typed;
        std::string fromRight;
        ArabicOptions options;
    } cases[] = {
        {"joined letters", "\u0628\u064A\u062A", "\uFE91\uFEF4\uFE96"},
        {"lone letters", "\u0648\u0631\u062F", "\u0648\u0631\u062F"},
        {"lam and alef", "\u0633\u0644\u0627\u0645 \u0644\u0627", "\uFEB3\uFEFC\u0645 \uFEFB"},
        {"vowel marks", "\u0628\u064E\u062A", "\uFE91\u064E\uFE96"},
        {"Farsi", "\u0643\u064A", "\uFB90\uFBFD", {.farsi = true}},
        {"a number", "\u0648 1,250", "\u0648 052,1"},
        {"digits as letters", "\u0648 125", "\u0648 125", {.keepDigitOrder = false}},
        {"no Arabic", "+25 go!", "!og 52+"},
        {"a Latin phrase first", "Go on \u0648", "no\u00A0oG \u0648"},
        {"brackets", "\u0648 (12)", "\u0648 )21("},
        {"paragraphs", "\u0648\n\n\u0631\n", "\u0648\n\n\u0631\n"},
        {"a tag in a word", "\u0628<color=red>\u064A</color>\u062A", "\uFE91<color=red>\uFEF4</color>\uFE96"},
        {"a tag split by reordering", "<color=#FFD447>\u0648 a</color>b",
         "<color=#FFD447>\u0648 </color>b<color=#FFD447>a</color>"},
        {"tags as text", "<color=red>", ">der=roloc<", {.keepTags = false}},
        {"bad bytes", "a\xFF", "\uFFFDa"},
        {"nothing", "", ""},
    };
    for (const auto& [about, typed, fromRight, options] : cases) {
        EXPECT_EQ(engine::reverseCharacters(engine::shapeArabic(typed, options)), fromRight) << about;
    }
}

} // namespace
