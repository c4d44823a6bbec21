#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// `text` without the ASCII white space at its ends.
std::string_view trimmed(std::string_view text);

/// The trimmed, non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> pieces(std::string_view text, std::string_view separators = " \t\r\n");

/// Reads a number that fills the whole text. Throws `std::invalid_argument` otherwise.
double parseNumber(std::string_view text);

/// Reads numbers separated by white space. Throws `std::invalid_argument` unless there are `least` to `most`.
std::vector<float> parseNumbers(std::string_view text, std::size_t least, std::size_t most);

} // namespace engine
