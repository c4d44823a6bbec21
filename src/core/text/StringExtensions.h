/*
 * Declares small text helpers, with the prefix and suffix tests defined in place so that they also
 * work in constant expressions.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Chooses whether `CaseInsensitiveContains` respects case; without an argument it does not.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

/// Prefix, suffix and search tests on text.
namespace StringExtensions {

// Respects case. An empty `value` is a prefix of every text.
constexpr bool StartsWithFast(std::string_view source, std::string_view value) {
    return source.starts_with(value);
}

constexpr bool EndsWithFast(std::string_view source, std::string_view value) {
    return source.ends_with(value);
}

std::string ReplaceFirst(std::string source, std::string_view search, std::string_view replacement);
bool CaseInsensitiveContains(std::string_view source, std::string_view value,
                             StringComparison comparison = StringComparison::OrdinalIgnoreCase);
// A caller must include `<sstream>` itself, as `<iosfwd>` only declares the stream type.
std::istringstream ToStream(std::string source);

} // namespace StringExtensions
