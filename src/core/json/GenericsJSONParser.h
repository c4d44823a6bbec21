#pragma once

#include "core/json/JsonValue.h"

#include <optional>

/// Reads and writes the game's own JSON files. Any thread may call it.
namespace GenericsJSONParser {

/// Arrays and objects nested deeper than this are refused, so that no file can exhaust the stack.
inline constexpr int maxDepth = 256;

/// The first value of `json`, or null when it is not valid. Commas may be missing or stray, and whatever
/// follows the value is ignored.
JsonValue JsonDecode(std::string_view json);
JsonValue JsonDecode(std::string_view json, bool& success);

/// Pure ASCII, one member a line. Nothing when the value holds a number that JSON has no form for.
std::optional<std::string> JsonEncode(const JsonValue& value);

} // namespace GenericsJSONParser
