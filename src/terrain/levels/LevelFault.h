#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/EnumNames.h"

#include <fmt/core.h>

#include <stdexcept>

/// What is wrong with a level file. Only the reading throws it; `LevelData::load` turns it into an error
/// line.
class LevelFault : public std::runtime_error {
public:
    template <class... Args>
    explicit LevelFault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// Reads that throw a `LevelFault`, naming `item`, for a value of the wrong kind.
namespace levelFile {

const JsonArray& arrayOf(const JsonValue& value, std::string_view item);
const JsonObject& objectOf(const JsonValue& value, std::string_view item);
const std::string& stringOf(const JsonValue& value, std::string_view item);
/// An array's elements, each by its text.
std::vector<std::string> textsOf(const JsonValue& value, std::string_view item);

/// The enumeration value with that exact name, or with that number up to `last`.
template <class Enum>
Enum enumOf(const std::string& word, std::string_view item, Enum last) {
    for (int number = 0; number <= static_cast<int>(last); ++number) {
        const auto value = static_cast<Enum>(number);
        if (word == engine::enumName(value) || word == std::to_string(number)) {
            return value;
        }
    }
    throw LevelFault("\"{}\" cannot be \"{}\"", item, word);
}

} // namespace levelFile
