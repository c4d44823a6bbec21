#pragma once

#include "engine/text/TextLayout.h"

#include <unordered_map>

namespace engine {

class Outline;
class Painter;
struct Picture;

/// Keeps white pictures of glyphs, and of their outlines, in the painter's atlas.
///
/// Pictures come in a few sizes, each finer than the screen, so that text is sharp wherever it stands and a
/// label that moves, grows or counts needs no new ones.
class GlyphCache {
public:
    struct Image {
        /// Null for a glyph without ink.
        const Picture* picture = nullptr;
        /// In ems from the glyph's origin.
        Box box;
    };

    /// The picture size to use for text shown `pixelsPerEm` large.
    static int stepFor(float pixelsPerEm);

    /// The glyph itself, or its border when an outline is given.
    Image imageOf(Painter& painter, GlyphId glyph, int step, const Outline* outline);

private:
    /// The pixels that each picture covers. They outlast the pictures, which the atlas may drop.
    std::unordered_map<std::uint64_t, Box> frames;
};

} // namespace engine
