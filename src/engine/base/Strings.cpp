/*
 * Splits text into trimmed views and reads numbers from them, with `parseNumbers` built on
 * `pieces` and `parseNumber`. The views point into the caller's characters and copy nothing, so
 * they last only as long as that text. Malformed input ends in an exception whose message quotes
 * it.
 */
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text the search gives `npos`, which the minimum turns into the full length,
    // leaving nothing. Below, `npos` + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::vector<std::string_view> pieces(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view piece = trimmed(text.substr(0, end)); !piece.empty()) {
            found.push_back(piece);
        }
        // Skips the separator too; the last piece has none, and removing more than the remaining
        // length would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return found;
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // `from_chars` stops quietly at the x of "1.5x" and accepts "inf" and "nan", so the end and
    // the value need checks of their own.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    }
    return number;
}

std::vector<float> parseNumbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    for (const std::string_view piece : pieces(text)) {
        numbers.push_back(static_cast<float>(parseNumber(piece)));
    }
    if (numbers.size() < least || numbers.size() > most) {
        const std::string count = least == most ? std::to_string(most) : fmt::format("{} to {}", least, most);
        throw std::invalid_argument(fmt::format("'{}' is not {} numbers", text, count));
    }
    return numbers;
}

} // namespace engine
