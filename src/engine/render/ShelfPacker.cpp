/*
 * Puts each rectangle on the lowest shelf that can hold it, or opens a new shelf on top.
 */
#include "engine/render/ShelfPacker.h"

namespace engine {

std::optional<Pixels> ShelfPacker::place(Pixels size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= area.x;
        if (fits && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    // A height of 10 on a shelf of 24 wastes over half, so a new shelf is tried first; without
    // room for one, the tall shelf still serves.
    const bool wasteful = !best || best->height > size.y * 2;
    if (wasteful && size.x <= area.x && usedHeight() + size.y <= area.y) {
        best = &shelves.emplace_back(Shelf{usedHeight(), size.y});
    }
    if (!best) {
        return std::nullopt;
    }
    best->usedWidth += size.x;
    return Pixels(best->usedWidth - size.x, best->top);
}

} // namespace engine
