#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. Checksums, the save scramble and text seeds count UTF-16 units.
///
/// Half of a surrogate pair that stands alone is kept as three bytes, so any run of units survives the trip
/// to bytes and back. A malformed byte reads as U+FFFD.
namespace text {

constexpr bool isHighSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

/// Removes the first code point from `rest`, which must not be empty.
char32_t takeCodePoint(std::string_view& rest);
void appendCodePoint(std::string& target, char32_t code);

std::u16string toUtf16(std::string_view source);
std::string fromUtf16(std::u16string_view units);
std::size_t utf16Length(std::string_view source);

} // namespace text
