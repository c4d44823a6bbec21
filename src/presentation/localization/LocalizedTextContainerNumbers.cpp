/*
 * Reorders the digits of prices and numbers for labels that run right to left. A price is decoded
 * to code points, so that characters can be compared and reversed whole, and then split into
 * Arabic words and a first amount. The words change places, the amount is reversed, and `setText`
 * puts the result on the label without shaping it or reversing it again.
 */
#include "engine/text/Utf8.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"

#include <algorithm>

namespace {

constexpr char32_t arabicComma = U'\u060C';
constexpr char32_t decimalSeparator = U'\u066B';
constexpr char32_t thousandsSeparator = U'\u066C';

// Vowel marks, from U+064B on, and the full stop lie outside, so either one ends a word.
bool isArabicLetter(char32_t character) {
    return (character >= U'\u0621' && character <= U'\u064A') || character == U'\u066E' ||
           character == U'\u066F';
}

bool isArabicDigit(char32_t character) {
    return character >= U'\u0660' && character <= U'\u0669';
}

/// Of the scripts that the game's fonts cover: Western, Arabic, Persian and full-width digits.
bool isDigitOrPoint(char32_t character) {
    // Unicode lists the digits of each of these scripts in a row, so a zero and the nine
    // characters after it cover them.
    const auto isDigitAfter = [character](char32_t zero) {
        return character >= zero && character <= zero + 9;
    };
    return character == U'.' ||
           std::ranges::any_of(std::u32string_view(U"0\u0660\u06F0\uFF10"), isDigitAfter);
}

/// Removes from `rest` all up to the end of its first run of fitting characters, and answers that run.
std::u32string takeRun(std::u32string_view& rest, bool (*fits)(char32_t)) {
    // When nothing fits, both iterators stand at the end of `rest`, which leaves it empty and
    // answers an empty run. `arabicWords` stops on that.
    const auto start = std::ranges::find_if(rest, fits);
    const auto end = std::find_if_not(start, rest.end(), fits);
    rest = {end, rest.end()};
    return {start, end};
}

std::vector<std::string> arabicWords(std::u32string_view rest) {
    std::vector<std::string> words;
    for (std::u32string word; !(word = takeRun(rest, isArabicLetter)).empty();) {
        words.push_back(engine::encodeUtf8(word));
    }
    return words;
}

/// The first amount, last digit first, with an Arabic comma for its decimal separator. Empty without one.
std::string reversedAmount(std::u32string_view rest) {
    std::u32string whole = takeRun(rest, isArabicDigit);
    if (whole.empty()) {
        return {};
    }
    std::u32string fraction;
    // A separator counts only with a digit after it, and the size test guards `rest[1]`. Written
    // in Western digits, 12 with a fraction of 50 is joined as 12,50 and comes out as 05,21.
    if (rest.size() > 1 && isArabicDigit(rest[1])) {
        if (rest[0] == decimalSeparator) {
            fraction = takeRun(rest, isArabicDigit);
        } else if (rest[0] == thousandsSeparator) {
            whole += thousandsSeparator + takeRun(rest, isArabicDigit);
        }
    }
    std::u32string amount = whole + arabicComma + fraction;
    std::ranges::reverse(amount);
    return engine::encodeUtf8(amount);
}

} // namespace

void LocalizedTextContainer::SetupARCurrency(LocalizedTextContainer& priceLabel) {
    if (!SimplifiedLocControl::currentLanguageIsRTL() || deviceLanguage() != SystemLanguage::Arabic ||
        priceLabel.text().empty()) {
        return;
    }
    const std::u32string price = engine::decodeUtf8(priceLabel.text());
    std::vector<std::string> currency = arabicWords(price);
    engine::log::info("{} original currency", text::bracketed(currency));
    std::ranges::reverse(currency);
    // Without Arabic digits the amount is empty, and the label stays as it was.
    if (const std::string amount = reversedAmount(price); !amount.empty()) {
        priceLabel.setText(text::join(currency, ".") + " " + amount);
        engine::log::info("Final output: {}", priceLabel.text());
    }
}

std::string LocalizedTextContainer::HandleARNumbers(std::string_view text) {
    std::u32string characters = engine::decodeUtf8(text);
    std::u32string taken;
    std::ranges::copy_if(characters, std::back_inserter(taken), isDigitOrPoint);
    // Each digit or point is replaced by the last one left in `taken`: "$12.50" becomes "$05.21".
    // As many were taken as are replaced, so `taken` does not run out.
    for (char32_t& character : characters) {
        if (isDigitOrPoint(character)) {
            character = taken.back();
            taken.pop_back();
        }
    }
    return engine::encodeUtf8(characters);
}
