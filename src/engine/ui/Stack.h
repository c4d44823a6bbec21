#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// What a row and a column share. A child keeps its own size, unless it fits its content or grows; one whose
/// anchors stretch fills the stack across it, or grows along it.
class Stack : public Layout {
public:
    static void describe(Type<Stack>& type);

    /// Starts from the right, or from the bottom.
    void setReversed(bool reverse) { reversed = reverse; }

protected:
    explicit Stack(int axis) : along(axis), across(1 - axis) {}

private:
    /// What the children take along the stack, before any of them grows.
    struct Demand {
        float length = 0;
        float shares = 0;

        float roomPerShare(float room) const {
            return shares > 0 ? std::max(room - length, 0.0f) / shares : 0;
        }
    };

    float contentWidth() const override;
    float contentHeight(float width) const override;
    void arrangeIn(const Box& room) const override;

    float shareOf(const Item& item) const;
    Vec2 sizeOf(const Item& item, Vec2 room, float roomPerShare) const;
    Demand demandIn(float width) const;

    int along;
    int across;
    float spacing = 0;
    bool reversed = false;
};

/// Places the children side by side.
class Row final : public Stack {
public:
    Row() : Stack(0) {}
};

/// Places the children one below the other.
class Column final : public Stack {
public:
    Column() : Stack(1) {}
};

} // namespace engine
