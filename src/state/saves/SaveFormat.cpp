#include "state/saves/SaveFormat.h"

#include "core/text/Text.h"
#include "core/text/Unicode.h"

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
    return shiftUnits(plain, key, 1);
}

std::string unobfuscate(std::string_view scrambled, std::string_view key) {
    return shiftUnits(scrambled, key, -1);
}

} // namespace SaveFormat
