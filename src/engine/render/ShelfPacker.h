#pragma once

#include "engine/render/Bitmap.h"

#include <optional>

namespace engine {

/// Finds places for rectangles in a larger one, side by side on shelves. It does best with the tallest first.
class ShelfPacker {
public:
    explicit ShelfPacker(Pixels area = Pixels(0)) : area(area) {}

    /// The corner of a free place of that size, which is then taken.
    std::optional<Pixels> place(Pixels size);

    int usedHeight() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }
    void setHeight(int height) { area.y = height; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Pixels area;
    std::vector<Shelf> shelves;
};

} // namespace engine
