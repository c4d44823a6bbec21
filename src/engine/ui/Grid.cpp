/*
 * Places items in rows of equal cells. The asked height and the placing both take their column
 * count from columnsIn, so for one width they agree on the number of rows.
 */
#include "engine/ui/Grid.h"

namespace engine {

void Grid::describe(Type<Grid>& type) {
    type.base<Layout>();
    type.field("cell", &Grid::cell);
    type.field("spacing", &Grid::spacing);
    type.field("columns", &Grid::columns);
}

float Grid::contentWidth() const {
    return lengthOf(columns > 0 ? std::min(columns, itemCount()) : itemCount(), 0);
}

float Grid::contentHeight(float width) const {
    // At least 1, so the division below is sound; it rounds up: 7 items at 3 per row give (7 + 2)
    // / 3 = 3 rows.
    const int perRow = columnsIn(width);
    return lengthOf((itemCount() + perRow - 1) / perRow, 1);
}

void Grid::arrangeIn(const Box& room) const {
    const int count = itemCount();
    const int perRow = columnsIn(room.size().x);
    const float height = contentHeight(room.size().x);
    int index = 0;
    forEachItem([&](const Item& item) {
        const int row = index / perRow;
        // The width is this row's own, the height the whole grid's.
        const Vec2 block(lengthOf(std::min(perRow, count - row * perRow), 0), height);
        const Vec2 inset = (room.size() - block) * alignment() + Vec2(index % perRow, row) * (cell + spacing);
        item.place({room.min.x + inset.x, room.max.y - inset.y}, cell);
        ++index;
    });
}

int Grid::itemCount() const {
    int count = 0;
    forEachItem([&count](const Item&) { ++count; });
    return count;
}

int Grid::columnsIn(float width) const {
    if (columns > 0) {
        return columns;
    }
    // Rounding must not cost a column that fits exactly.
    constexpr float slack = 0.01f;
    // One spacing more makes every cell cost the same: width 320, cell 100 and spacing 10 give 330
    // / 110 = 3.
    return std::max(1, static_cast<int>((width + spacing.x + slack) / std::max(cell.x + spacing.x, 1.0f)));
}

float Grid::lengthOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (cell[axis] + spacing[axis]) - spacing[axis] : 0;
}

} // namespace engine
