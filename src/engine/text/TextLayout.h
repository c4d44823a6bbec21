#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

/// One shape of one typeface.
struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;

    bool operator==(const GlyphId&) const = default;
};

/// A text broken into lines of glyphs. Lengths are in ems with y up, so it holds at any size.
struct TextLayout {
    struct Glyph {
        GlyphId id;
        /// From the left end of its line's baseline.
        Vec2 offset{0};
        int line = 0;
        /// The first of the characters that it stands for.
        int character = 0;
    };

    /// The room that one line takes. It is the same in every font, so that a box that holds a line in one
    /// language holds it in all.
    static constexpr float singleLineHeight = 1.2f;

    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths;
    Vec2 size{0};
    /// A word was wider than a whole line.
    bool splitsWord = false;
    /// The text was too long to be laid out to its end.
    bool isCutShort = false;
    /// Some character is in none of the font's families.
    bool lacksGlyph = false;
};

} // namespace engine
