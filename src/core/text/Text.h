#pragma once

#include <fmt/core.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// Everyday work on UTF-8 text. Nothing here depends on the player's language.
namespace text {

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string toLower(std::string_view source);
std::string toUpper(std::string_view source);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool contains(std::string_view source, std::string_view part);

/// These remove Unicode white space and answer a view into `source`.
std::string_view trim(std::string_view source);
std::string_view trimStart(std::string_view source);
std::string_view trimEnd(std::string_view source);
bool isBlank(std::string_view source);

enum class EmptyPieces { Keep, Drop };

/// With empty pieces kept there is always one more piece than there are separators.
std::vector<std::string> split(std::string_view source, std::string_view separator,
                               EmptyPieces emptyPieces = EmptyPieces::Keep);

/// The items' texts with `separator` between them.
template <class Items>
std::string join(const Items& items, std::string_view separator) {
    std::string result;
    std::string_view before;
    for (const auto& item : items) {
        result += fmt::format("{}{}", before, item);
        before = separator;
    }
    return result;
}

/// The items' texts in the form `["a","b"]`, for the log: nothing is escaped.
template <class Items>
std::string bracketed(const Items& items) {
    return std::begin(items) == std::end(items) ? "[]" : "[\"" + join(items, "\",\"") + "\"]";
}

/// Replaces every occurrence, from the left; a replacement is not searched again.
std::string replace(std::string_view source, std::string_view search, std::string_view replacement);

/// Hash and equality for hash containers that are searched by `string_view`.
struct ExactKey {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

/// The same for keys whose case does not matter.
struct CaseBlindKey {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const;
    bool operator()(std::string_view a, std::string_view b) const { return equalsIgnoringCase(a, b); }
};

} // namespace text
