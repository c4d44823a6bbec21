#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ArabicOptions {
    /// Writes yeh and kaf the Farsi way.
    bool farsi = false;
    /// Colour tags go on working. Without this they are text like any other.
    bool keepTags = true;
    /// Numbers read from the left. Without this their digits run from the right, as letters do.
    bool keepDigitOrder = true;
};

/// Joins the Arabic letters of `text` and puts all its characters in the order they stand on the page, from
/// the left.
///
/// The result is meant to go through `reverseCharacters` into a right-to-left `Label`, so its paragraphs and
/// tags come out backwards too.
std::string shapeArabic(std::string_view text, const ArabicOptions& options = {});

/// The code points of `text`, last first.
std::string reverseCharacters(std::string_view text);

} // namespace engine
