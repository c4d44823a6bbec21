#include "state/saves/SaveFormat.h"

#include "core/text/Text.h"
#include "core/text/Unicode.h"

#include <algorithm>
#include <numeric>

namespace SaveFormat {
namespace {

constexpr std::string_view buildKey = ORVEL_SAVE_KEY;
static_assert(buildKey.size() == 258, "ORVEL_SAVE_KEY must be 258 letters and digits");

constexpr std::size_t firstKeyPosition = 3;

bool holdsSeparator(std::string_view field) {
    return text::contains(field, "\t") || text::contains(field, "\n") || text::contains(field, lineBreak) ||
           text::contains(field, tab);
}

/// A separator ends with the character it starts with, so a field can run into the one that follows it.
bool runsInto(std::string_view field, std::string_view separator) {
    return field.ends_with(separator.substr(0, separator.size() - 1));
}

std::string shiftUnits(std::string_view source, std::string_view key, int direction) {
    std::u16string units = text::toUtf16(source);
    std::size_t position = firstKeyPosition % key.size();
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(unit + direction * key[position]);
        position = position + 1 == key.size() ? 0 : position + 1;
    }
    return text::fromUtf16(units);
}

bool isAscii(std::string_view source) {
    return std::accumulate(source.begin(), source.end(), std::uint8_t{0}, std::bit_or<std::uint8_t>()) < 0x80;
}

/// What `shiftUnits` makes of ASCII, in one pass and without branches: every save comes through here.
std::string obfuscateAscii(std::string_view plain, std::string_view key) {
    std::string scrambled(2 * plain.size(), '\0');
    char* end = scrambled.data();
    for (std::size_t start = firstKeyPosition % key.size(); !plain.empty(); start = 0) {
        const std::size_t count = std::min(plain.size(), key.size() - start);
        for (std::size_t index = 0; index < count; ++index) {
            // Below 0x100, so UTF-8 takes one byte or two. The spare second byte is overwritten next.
            const int unit = plain[index] + key[start + index];
            const int takesTwo = unit >> 7;
            end[0] = static_cast<char>(unit + takesTwo * ((0xC0 | unit >> 6) - unit));
            end[1] = static_cast<char>(0x80 | (unit & 0x3F));
            end += 1 + takesTwo;
        }
        plain.remove_prefix(count);
    }
    scrambled.resize(end - scrambled.data());
    return scrambled;
}

} // namespace

bool canHold(std::string_view key, std::string_view value) {
    return !holdsSeparator(key) && !holdsSeparator(value) && !runsInto(key, tab) &&
           !runsInto(value, lineBreak);
}

std::uint32_t checksumForString(std::string_view source) {
    std::uint32_t sum = 0;
    unsigned allBits = 0;
    for (const unsigned char byte : source) {
        sum += byte;
        allBits |= byte;
    }
    // In ASCII, which nearly all of a save is, the bytes are the units.
    if (allBits < 0x80) {
        return sum;
    }
    const std::u16string units = text::toUtf16(source);
    return std::accumulate(units.begin(), units.end(), std::uint32_t{0});
}

std::string scrambleKey() {
    return text::toLower(buildKey);
}

std::string obfuscate(std::string_view plain, std::string_view key) {
    return isAscii(plain) && isAscii(key) ? obfuscateAscii(plain, key) : shiftUnits(plain, key, 1);
}

std::string unobfuscate(std::string_view scrambled, std::string_view key) {
    return shiftUnits(scrambled, key, -1);
}

} // namespace SaveFormat
