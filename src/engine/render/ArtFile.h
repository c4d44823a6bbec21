#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Rect.h"

namespace engine {

/// What is known about one SVG file without drawing it. Every `Art` of one path shares one.
struct ArtFile {
    /// Reads the extent and borders. A bad file gets a `fault` and the placeholder's extent.
    explicit ArtFile(std::string_view artPath);

    /// Draws the whole extent into that many pixels. Any thread may call this. Throws `std::runtime_error`.
    Bitmap rasterise(Pixels size) const;
    /// Draws `count` rows from `first` of what `rasterise(into.size)` gives into those rows of `into`, which
    /// must be clear. Threads may draw other rows of the same bitmap at the same time. Needs a file without
    /// a `fault`. Throws `std::runtime_error`.
    void rasteriseRows(Bitmap& into, int first, int count) const;
    static Bitmap placeholder(Pixels size);

    std::string path;
    std::string pathOnDisk;
    Box box{Vec2(-32), Vec2(32)};
    Margins borders;
    /// The size of the file, which tells roughly how long it takes to rasterise.
    std::size_t bytes = 0;
    /// From `data-solid="true"` on the root: the file is one opaque white rectangle over its whole extent, so
    /// one white pixel draws it at any size and it is never rasterised.
    bool isSolid = false;
    /// What is wrong with the file, naming it; empty for a sound one.
    std::string fault;
    /// How many `ArtSet`s hold this.
    int holders = 0;

private:
    void readRoot();
};

} // namespace engine
