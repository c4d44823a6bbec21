/*
 * Reads the numbers and `time:value` words of a timeline, and throws with the offending text in
 * the message.
 */
#include "engine/animation/KeyText.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine::keyText {

float number(std::string_view text) {
    float value = 0;
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "1.5s" fails. `from_chars` accepts "inf" and "nan", which
    // the last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

// "0.5:1:2" gives time 0.5 and value "1:2". The value is a view into `word`, so that text must
// outlive it.
Entry entry(std::string_view word) {
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a key: write time:value", word));
    }
    return {number(word.substr(0, colon)), word.substr(colon + 1)};
}

void requireOrder(float previous, float time) {
    if (time <= previous) {
        throw std::invalid_argument(fmt::format("the key at {} cannot follow the one at {}", time, previous));
    }
}

} // namespace engine::keyText
