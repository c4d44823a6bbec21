#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Places the children in equal cells, row by row. A short last row is aligned by itself.
class Grid final : public Layout {
public:
    static void describe(Type<Grid>& type);

private:
    float contentWidth() const override;
    float contentHeight(float width) const override;
    void arrangeIn(const Box& room) const override;

    int itemCount() const;
    int columnsIn(float width) const;
    float lengthOf(int cells, int axis) const;

    Vec2 cell{100};
    Vec2 spacing{0};
    /// Zero stands for as many as fit.
    int columns = 0;
};

} // namespace engine
