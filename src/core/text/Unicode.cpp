/*
 * Converts between UTF-8 bytes, code points and UTF-16 units. The conversions of whole texts all
 * pass through takeCodePoint or appendCodePoint, which hold the rules for malformed bytes and
 * sequence lengths. Decoding takes at least one byte on each call, even on bad input, so the loops
 * over a text end.
 */
#include "core/text/Unicode.h"

#include <array>
#include <bit>

namespace text {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstPairedCode = 0x10000;
constexpr char32_t lastCode = 0x10FFFF;

// Indexed by the length of a sequence in bytes.
constexpr std::array<char32_t, 5> smallestCode = {0, 0, 0x80, 0x800, firstPairedCode};
constexpr std::array<char32_t, 5> leadBits = {0, 0, 0xC0, 0xE0, 0xF0};

} // namespace

char32_t takeCodePoint(std::string_view& rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // The leading one bits give the length: 0xE2 has three. A stray continuation byte gives 1, and
    // 0xF8 or above gives 5 or more; both are refused.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || rest.size() < length - 1) {
        return replacementCharacter;
    }
    // Keeps the lead's payload bits. For E2 82 AC the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const unsigned char byte : rest.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0. Surrogate halves pass on purpose, as fromUtf16
    // may have written them.
    if (code < smallestCode[length] || code > lastCode) {
        return replacementCharacter;
    }
    // Dropped only on success; after a malformed sequence, reading resumes at the byte behind the
    // lead.
    rest.remove_prefix(length - 1);
    return code;
}

void appendCodePoint(std::string& target, char32_t code) {
    const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < firstPairedCode ? 3 : 4;
    int shift = 6 * (length - 1);
    target += static_cast<char>(leadBits[length] | code >> shift);
    while (shift > 0) {
        shift -= 6;
        target += static_cast<char>(0x80 | (code >> shift & 0x3F));
    }
}

std::u16string toUtf16(std::string_view source) {
    std::u16string units;
    units.reserve(source.size());
    while (!source.empty()) {
        const char32_t code = takeCodePoint(source);
        if (code < firstPairedCode) {
            units += static_cast<char16_t>(code);
        } else {
            // 0x1F600 becomes D83D DE00. The low half needs no subtraction, since 0x10000 has none
            // of the lowest ten bits.
            units += static_cast<char16_t>(0xD800 + ((code - firstPairedCode) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string result;
    result.reserve(units.size());
    for (std::size_t index = 0; index < units.size(); ++index) {
        char32_t code = units[index];
        if (isHighSurrogate(code) && index + 1 < units.size() && isLowSurrogate(units[index + 1])) {
            code = joinSurrogates(code, units[++index]);
        }
        appendCodePoint(result, code);
    }
    return result;
}

std::size_t utf16Length(std::string_view source) {
    std::size_t length = 0;
    while (!source.empty()) {
        length += takeCodePoint(source) < firstPairedCode ? 1 : 2;
    }
    return length;
}

} // namespace text
