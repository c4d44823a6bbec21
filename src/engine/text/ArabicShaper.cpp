#include "engine/text/ArabicShaper.h"

#include "engine/text/StyledText.h"
#include "engine/text/Utf8.h"

#include <fribidi.h>

#include <algorithm>
#include <new>
#include <numeric>

namespace engine {
namespace {

constexpr char32_t noBreakSpace = U'\u00A0';
/// A left-to-right phrase up to this long stays on one line.
constexpr std::ptrdiff_t longestUnbrokenPhrase = 24;

char32_t farsiForm(char32_t letter) {
    switch (letter) {
    case U'\u064A':
        return U'\u06CC';
    case U'\u0643':
        return U'\u06A9';
    default:
        return letter;
    }
}

/// One paragraph on its way from typed order to joined letters in page order.
class Paragraph {
public:
    Paragraph(std::u32string_view text, const ArabicOptions& options)
        : length(static_cast<FriBidiStrIndex>(text.size())),
          letters(text.begin(), text.end()),
          types(length),
          levels(length) {
        if (options.farsi) {
            std::ranges::transform(letters, letters.begin(), farsiForm);
        }
        resolveDirections(options.keepDigitOrder);
        joinLetters();
        tiePhrases();
    }

    /// The indices of the characters that show, from the right of the page.
    std::vector<FriBidiStrIndex> orderFromRight() {
        std::vector<FriBidiStrIndex> order(length);
        std::iota(order.begin(), order.end(), 0);
        if (!fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr,
                                  order.data())) {
            throw std::bad_alloc();
        }
        std::erase_if(order, [this](FriBidiStrIndex index) { return !shows(index); });
        std::ranges::reverse(order);
        return order;
    }

    char32_t operator[](FriBidiStrIndex index) const { return letters[index]; }

private:
    void resolveDirections(bool keepDigitOrder) {
        fribidi_get_bidi_types(letters.data(), length, types.data());
        if (!keepDigitOrder) {
            std::ranges::replace_if(
                types, [](FriBidiCharType type) { return FRIBIDI_IS_NUMBER(type); }, FRIBIDI_TYPE_RTL);
        }
        // An Arabic sentence may well begin with a Latin name, while "+25" alone must stay as it is.
        const bool isArabic = std::ranges::any_of(
            types, [](FriBidiCharType type) { return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type); });
        direction = isArabic ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;

        std::vector<FriBidiBracketType> brackets(length);
        fribidi_get_bracket_types(letters.data(), length, types.data(), brackets.data());
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                 levels.data())) {
            throw std::bad_alloc();
        }
    }

    void joinLetters() {
        const std::vector<FriBidiChar> typed = letters;
        std::vector<FriBidiArabicProp> joins(length);
        fribidi_get_joining_types(letters.data(), length, joins.data());
        fribidi_join_arabic(types.data(), length, levels.data(), joins.data());
        fribidi_shape_arabic(FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA, levels.data(),
                             length, joins.data(), letters.data());
        // Fonts draw vowel marks and lone letters under their ordinary codes only.
        for (FriBidiStrIndex index = 0; index < length; ++index) {
            if (types[index] == FRIBIDI_TYPE_NSM || FRIBIDI_JOIN_SHAPE(joins[index]) == 0) {
                letters[index] = typed[index];
            }
        }
        fribidi_shape_mirroring(levels.data(), length, letters.data());
    }

    // A label fills its lines from the right, so it would put a phrase's last word on the earlier line.
    void tiePhrases() {
        const auto runsLeftward = [](FriBidiLevel level) { return FRIBIDI_LEVEL_IS_RTL(level); };
        for (auto start = levels.begin(); start != levels.end();) {
            const auto end = std::find_if(start, levels.end(), runsLeftward);
            if (direction == FRIBIDI_PAR_RTL && end - start <= longestUnbrokenPhrase) {
                const auto phrase = letters.begin() + (start - levels.begin());
                std::replace(phrase, phrase + (end - start), U' ', noBreakSpace);
            }
            start = std::find_if_not(end, levels.end(), runsLeftward);
        }
    }

    bool shows(FriBidiStrIndex index) const {
        const FriBidiChar letter = letters[index];
        return letter != FRIBIDI_CHAR_FILL && letter != FRIBIDI_CHAR_LRM && letter != FRIBIDI_CHAR_RLM &&
               !FRIBIDI_IS_EXPLICIT(types[index]) && !FRIBIDI_IS_ISOLATE(types[index]);
    }

    FriBidiStrIndex length;
    std::vector<FriBidiChar> letters;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    FriBidiParType direction = FRIBIDI_PAR_RTL;
};

/// Tags are written afresh round each stretch of one colour, since reordering can split a tagged phrase.
void appendFromRight(std::u32string& target, const StyledText& source, std::size_t start, std::size_t end,
                     const ArabicOptions& options) {
    int openTag = StyledText::untagged;
    const auto switchTo = [&](int tag) {
        if (tag != openTag && openTag != StyledText::untagged) {
            target += StyledText::closingTag;
        }
        if (tag != openTag && tag != StyledText::untagged) {
            target += source.tags[tag].spelling;
        }
        openTag = tag;
    };

    Paragraph paragraph(std::u32string_view(source.characters).substr(start, end - start), options);
    for (const FriBidiStrIndex index : paragraph.orderFromRight()) {
        switchTo(source.tagOf[start + index]);
        target += paragraph[index];
    }
    switchTo(StyledText::untagged);
}

} // namespace

std::string shapeArabic(std::string_view text, const ArabicOptions& options) {
    const StyledText source = StyledText::from(text, options.keepTags);
    const std::u32string& characters = source.characters;
    std::u32string shaped;
    for (std::size_t start = 0; start < characters.size();) {
        const std::size_t end = std::min(characters.find_first_of(U"\r\n", start), characters.size());
        if (end > start) {
            appendFromRight(shaped, source, start, end, options);
        }
        shaped.append(characters, end, 1);
        start = end + 1;
    }
    std::ranges::reverse(shaped);
    return encodeUtf8(shaped);
}

std::string reverseCharacters(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::ranges::reverse(characters);
    return encodeUtf8(characters);
}

} // namespace engine
