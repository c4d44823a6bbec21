/*
 * Measures and places children in a line, for rows and columns alike. `demandIn` first adds up the
 * fixed lengths, the gaps and the growth shares; `sizeOf` then turns a share into a length, and
 * `arrangeIn` walks the children with a running offset. Widths are settled before heights, since a
 * child's height may depend on its width.
 */
#include "engine/ui/Stack.h"

namespace engine {

void Stack::describe(Type<Stack>& type) {
    type.base<Layout>();
    type.field("spacing", &Stack::spacing);
    type.field("reversed", &Stack::reversed);
}

float Stack::contentWidth() const {
    if (along == 0) {
        return demandIn(0).length;
    }
    float widest = 0;
    forEachItem([&](const Item& item) { widest = std::max(widest, item.width()); });
    return widest;
}

float Stack::contentHeight(float width) const {
    const Demand demand = demandIn(width);
    if (along == 1) {
        return demand.length;
    }
    float tallest = 0;
    forEachItem([&](const Item& item) {
        // Only the width is used: with a room height of 0, a child that stretches upwards would
        // come out flat, so its height is asked for separately.
        const float itemWidth = sizeOf(item, {width, 0}, demand.roomPerShare(width)).x;
        tallest = std::max(tallest, item.heightFor(itemWidth));
    });
    return tallest;
}

void Stack::arrangeIn(const Box& room) const {
    const Vec2 extent = room.size();
    const Demand demand = demandIn(extent.x);
    const float roomPerShare = demand.roomPerShare(extent[along]);
    // With 300 of room, spacing 10, a fixed child of 80 and two that grow by 1 and 3, the demand
    // is 100 and a share is 50, so they get 50 and 150. When nothing grows, the spare room goes to
    // `start`.
    const float length = demand.length + roomPerShare * demand.shares;
    const float start = (extent[along] - length) * alignment()[along];

    float used = 0;
    forEachItem([&](const Item& item) {
        const Vec2 size = sizeOf(item, extent, roomPerShare);
        Vec2 inset = (extent - size) * alignment();
        inset[along] = start + (reversed ? length - used - size[along] : used);
        item.place({room.min.x + inset.x, room.max.y - inset.y}, size);
        used += size[along] + spacing;
    });
}

float Stack::shareOf(const Item& item) const {
    // An explicit `grow` wins over stretching anchors.
    return item.grow > 0 ? item.grow : static_cast<float>(item.stretches(along));
}

Vec2 Stack::sizeOf(const Item& item, Vec2 room, float roomPerShare) const {
    const auto imposed = [&](int axis) -> std::optional<float> {
        if (axis == across) {
            return item.stretches(axis) ? std::optional(room[axis]) : std::nullopt;
        }
        return shareOf(item) > 0 ? std::optional(shareOf(item) * roomPerShare) : std::nullopt;
    };
    const float width = imposed(0) ? *imposed(0) : item.width();
    return {width, imposed(1) ? *imposed(1) : item.heightFor(width)};
}

Stack::Demand Stack::demandIn(float width) const {
    Demand demand;
    float gap = 0;
    forEachItem([&](const Item& item) {
        demand.shares += shareOf(item);
        // The first child adds 0 and each later one adds the spacing, so three children have two
        // gaps.
        demand.length += std::exchange(gap, spacing);
        if (shareOf(item) == 0) {
            demand.length += along == 0 ? item.width() : sizeOf(item, {width, 0}, 0).y;
        }
    });
    return demand;
}

} // namespace engine
