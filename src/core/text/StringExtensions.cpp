/*
 * Holds the text helpers that are too large for the header, each working on its own copy or on a
 * view.
 */
#include "core/text/StringExtensions.h"

#include "core/text/Text.h"

#include <sstream>

namespace StringExtensions {

std::string ReplaceFirst(std::string source, std::string_view search, std::string_view replacement) {
    // An empty `search` is found at position 0, so `replacement` then goes in front of the text.
    if (const std::size_t position = source.find(search); position != source.npos) {
        source.replace(position, search.size(), replacement);
    }
    return source;
}

bool CaseInsensitiveContains(std::string_view source, std::string_view value, StringComparison comparison) {
    // Ignoring case means upper-casing both texts first, which makes two temporary strings per
    // call.
    return comparison == StringComparison::Ordinal
               ? text::contains(source, value)
               : text::contains(text::toUpper(source), text::toUpper(value));
}

std::istringstream ToStream(std::string source) {
    return std::istringstream(std::move(source));
}

} // namespace StringExtensions
