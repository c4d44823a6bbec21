/*
 * Computes a rectangle from anchors, pivot and extra size against the parent's rectangle. The
 * results are not stored: `box` needs the size, which may need the parent's box, and so on up the
 * tree. Setters mark the object moved only when a value differs. `setMargins` reads the anchors
 * and pivot as they stand, so these are to be set before it.
 */
#include "engine/scene/Rect.h"

#include "engine/base/Strings.h"

#include <stdexcept>

namespace engine {
namespace {

// In the order of `Anchor`.
const std::array<Box, 16> anchorPresets{{
    {{0, 1}, {0, 1}},
    {{0.5f, 1}, {0.5f, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}},
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},
    {{0.5f, 0}, {0.5f, 0}},
    {{1, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{1, 0}, {1, 1}},
}};

} // namespace

Box anchorsOf(Anchor anchor) {
    return anchorPresets.at(static_cast<std::size_t>(anchor));
}

Margins Margins::parse(std::string_view text) {
    const std::vector<float> numbers = parseNumbers(text, 1, 4);
    const std::size_t count = numbers.size();
    if (count == 3) {
        throw std::invalid_argument(fmt::format("'{}' is not 1, 2 or 4 numbers", text));
    }
    // The modulo repeats short lists: "8 4" gives left and right 8, top and bottom 4. Three
    // numbers would wrap the first onto the bottom, hence the refusal above.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void Rect::describe(Type<Rect>& type) {
    type.field("anchorMin", &Rect::lowerAnchor);
    type.field("anchorMax", &Rect::upperAnchor);
    type.field("pivot", &Rect::pivotFraction);
    type.field("size", &Rect::extraSize);
    type.shorthand("anchor", &Rect::setAnchor);
    type.shorthand("margins", &Rect::setMargins);
}

Box Rect::box() const {
    const Vec2 extent = size();
    return {-pivotFraction * extent, (1.0f - pivotFraction) * extent};
}

void Rect::setAnchoredPosition(Vec2 position) {
    if (position != anchoredPosition()) {
        object().offset = Vec3(position, object().offset.z);
        object().markMoved();
    }
}

void Rect::setAnchor(Anchor anchor) {
    const Box preset = anchorsOf(anchor);
    setAnchorMin(preset.min);
    setAnchorMax(preset.max);
    // The centre of the anchors becomes the pivot: TopLeft gives (0, 1), FillTop gives (0.5, 1).
    setPivot(preset.center());
}

Margins Rect::margins() const {
    const Vec2 lower = anchoredPosition() - extraSize * pivotFraction;
    const Vec2 upper = -lower - extraSize;
    return {lower.x, upper.y, upper.x, lower.y};
}

void Rect::setMargins(const Margins& margins) {
    const Vec2 lower(margins.left, margins.bottom);
    const Vec2 upper(margins.right, margins.top);
    Vec2 newSize = extraSize;
    Vec2 newPosition = anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (lowerAnchor[axis] != upperAnchor[axis]) {
            // With anchors 0 and 1, parent width 100, pivot 0.5 and margins 10 and 20, the size
            // delta is -30, the width 70 and the position 10 - 15 = -5.
            newSize[axis] = -lower[axis] - upper[axis];
            newPosition[axis] = lower[axis] + newSize[axis] * pivotFraction[axis];
        }
    }
    setSizeDelta(newSize);
    setAnchoredPosition(newPosition);
}

Vec2 Rect::anchorPoint() const {
    return parentBox().pointAt(lowerAnchor + (upperAnchor - lowerAnchor) * pivotFraction);
}

Box Rect::parentBox() const {
    const Object* parent = object().parent();
    return parent && parent->rect() ? parent->rect()->box() : Box();
}

Vec2 Rect::anchorSpan() const {
    // Equal anchors need no parent size, which ends the climb through the parents here.
    return lowerAnchor == upperAnchor ? Vec2(0) : parentBox().size() * (upperAnchor - lowerAnchor);
}

void Rect::change(Vec2& field, Vec2 value) {
    if (field != value) {
        field = value;
        // Children are laid out against this box, so they must be marked too, which `markMoved`
        // does.
        object().markMoved();
    }
}

} // namespace engine
