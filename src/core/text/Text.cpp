/*
 * Maps case, compares, trims, splits and hashes UTF-8 text. Case mapping, case-blind comparison
 * and trimming walk the text through takeCodePoint, while contains, split and replace match plain
 * bytes. Equality without case and the hash of CaseBlindKey both rest on upperOf, and must go on
 * sharing it so that equal keys get equal hashes. The trim functions answer views, so the caller's
 * text has to outlive the result.
 */
#include "core/text/Text.h"

#include "core/text/Unicode.h"

#include <clocale>
#include <cwctype>
#include <memory>

namespace text {
namespace {

/// The C library's language-neutral case tables; null where they are not installed.
locale_t unicodeTables() {
    // Made on the first call and then kept. If newlocale fails the pointer is null, and case
    // mapping falls back to the ASCII letters.
    static const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> tables(
        newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr), &freelocale);
    return tables.get();
}

char32_t lowerOf(char32_t code) {
    // Without the tables a code from 0x80 up comes back unchanged.
    if (code < 0x80 || !unicodeTables()) {
        return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
    }
    return towlower_l(code, unicodeTables());
}

char32_t upperOf(char32_t code) {
    if (code < 0x80 || !unicodeTables()) {
        return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    }
    return towupper_l(code, unicodeTables());
}

std::string mapCodePoints(std::string_view source, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(source.size());
    while (!source.empty()) {
        appendCodePoint(result, map(takeCodePoint(source)));
    }
    return result;
}

bool isWhiteSpace(char32_t code) {
    constexpr std::u32string_view others = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (code >= '\t' && code <= '\r') || (code >= 0x2000 && code <= 0x200A) ||
           others.find(code) != others.npos;
}

} // namespace

std::string toLower(std::string_view source) {
    return mapCodePoints(source, lowerOf);
}

std::string toUpper(std::string_view source) {
    return mapCodePoints(source, upperOf);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    while (!a.empty() && !b.empty()) {
        if (upperOf(takeCodePoint(a)) != upperOf(takeCodePoint(b))) {
            return false;
        }
    }
    // Both must run out together: "ab" against "abc" leaves "c" over, so they differ.
    return a.empty() && b.empty();
}

bool contains(std::string_view source, std::string_view part) {
    return source.find(part) != source.npos;
}

std::string_view trim(std::string_view source) {
    return trimEnd(trimStart(source));
}

std::string_view trimStart(std::string_view source) {
    // `rest` runs one code point ahead, and `source` follows only once that code point proved to
    // be white space.
    for (auto rest = source; !rest.empty() && isWhiteSpace(takeCodePoint(rest));) {
        source = rest;
    }
    return source;
}

std::string_view trimEnd(std::string_view source) {
    // The scan runs forwards and remembers the end of the last visible character: "a b " sets 1,
    // then 3. Text of white space alone leaves 0.
    std::size_t length = 0;
    for (auto rest = source; !rest.empty();) {
        if (!isWhiteSpace(takeCodePoint(rest))) {
            length = source.size() - rest.size();
        }
    }
    return source.substr(0, length);
}

bool isBlank(std::string_view source) {
    return trimStart(source).empty();
}

std::vector<std::string> split(std::string_view source, std::string_view separator, EmptyPieces emptyPieces) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 for ever without using anything up, so the whole
        // text becomes one piece.
        const std::size_t end = separator.empty() ? source.npos : source.find(separator);
        const std::string_view piece = source.substr(0, end);
        if (!piece.empty() || emptyPieces == EmptyPieces::Keep) {
            pieces.emplace_back(piece);
        }
        if (end == source.npos) {
            return pieces;
        }
        source.remove_prefix(end + separator.size());
    }
}

std::string replace(std::string_view source, std::string_view search, std::string_view replacement) {
    // Relies on split keeping empty pieces, or neighbouring matches would merge into one. An empty
    // `search` gives one piece, hence the text unchanged.
    return join(split(source, search), replacement);
}

std::size_t CaseBlindKey::operator()(std::string_view key) const {
    std::size_t hash = 0;
    while (!key.empty()) {
        hash = hash * 131 + upperOf(takeCodePoint(key));
    }
    return hash;
}

} // namespace text
