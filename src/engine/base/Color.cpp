/*
 * Turns hexadecimal colour text into four floats by way of one 32-bit number, red in the highest
 * byte and alpha in the lowest.
 */
#include "engine/base/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace engine {

Color Color::parse(std::string_view text) {
    std::uint32_t bits = 0;
    const bool hasShape = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // refused.
    if (!hasShape || std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a colour like #RRGGBB or #RRGGBBAA", text));
    }
    // "#FF8000" becomes 0xFF8000FF, which is opaque.
    if (text.size() == 7) {
        bits = bits << 8 | 0xFF;
    }
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {part(24), part(16), part(8), part(0)};
}

} // namespace engine
