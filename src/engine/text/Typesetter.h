#pragma once

#include "engine/text/TextLayout.h"

#include <limits>
#include <memory>
#include <string_view>

// The drawing library's own name for its context, declared so that this header needs none of its headers.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
using cairo_t = struct _cairo;

namespace engine {

class Font;

/// Turns characters into lines of glyphs, and glyphs into shapes. It needs no display.
class Typesetter {
public:
    static constexpr float noWrapping = std::numeric_limits<float>::infinity();
    static constexpr std::size_t mostCharacters = 8192;

    Typesetter();
    ~Typesetter();

    /// Wraps at `width` ems. With `rightToLeft`, the characters run from the right exactly as they are given.
    TextLayout layOut(std::u32string_view characters, const Font& font, float width, bool rightToLeft);

    /// Where a caret stands before each character of one line and after the last, in ems from the left.
    std::vector<float> caretStops(std::u32string_view characters, const Font& font);

    /// Adds a glyph's shape to the path of `canvas`, `size` units to the em, with its origin at 0, 0.
    void trace(cairo_t* canvas, GlyphId glyph, float size) const;

private:
    class Library;
    std::unique_ptr<Library> library;
};

} // namespace engine
