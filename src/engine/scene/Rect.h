#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The common ways to pin a rectangle to its parent's. Each sets the anchors, and the pivot to match.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    /// Stretches both ways.
    Fill,
    /// Stretches across, along the top, middle or bottom.
    FillTop,
    FillWidth,
    FillBottom,
    /// Stretches up and down, along the left, middle or right.
    FillLeft,
    FillHeight,
    FillRight,
};

/// The two anchors, as fractions of the parent.
Box anchorsOf(Anchor anchor);

/// Distances inward from the four edges of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// Reads "left top right bottom", "sides ends" or one number for all four.
    static Margins parse(std::string_view text);
};

/// Gives an object a rectangle in its own space, laid out against the rectangle of its parent.
///
/// The anchors are two points of the parent's rectangle, as fractions of it. The rectangle is as large as the
/// span between them plus `sizeDelta`, and its pivot lies at the object's origin. A template's `position` on
/// an object with a rectangle is the anchored position.
class Rect final : public Component {
public:
    static void describe(Type<Rect>& type);

    /// The rectangle in the object's own space.
    Box box() const;
    Box worldBounds() const { return object().localToWorld().bounds(box()); }

    Vec2 size() const { return anchorSpan() + extraSize; }
    void setSize(Vec2 size) { setSizeDelta(size - anchorSpan()); }
    Vec2 sizeDelta() const { return extraSize; }
    void setSizeDelta(Vec2 sizeDelta) { change(extraSize, sizeDelta); }

    Vec2 anchoredPosition() const { return object().offset; }
    void setAnchoredPosition(Vec2 position);

    Vec2 anchorMin() const { return lowerAnchor; }
    void setAnchorMin(Vec2 anchor) { change(lowerAnchor, anchor); }
    Vec2 anchorMax() const { return upperAnchor; }
    void setAnchorMax(Vec2 anchor) { change(upperAnchor, anchor); }
    Vec2 pivot() const { return pivotFraction; }
    void setPivot(Vec2 pivot) { change(pivotFraction, pivot); }
    void setAnchor(Anchor anchor);

    /// How far the edges lie inside the anchors.
    Margins margins() const;
    /// Places the edges on each axis that stretches; an axis that does not keeps its size and position.
    void setMargins(const Margins& margins);

    /// The point of the parent's space from which the anchored position counts.
    Vec2 anchorPoint() const;

private:
    Box parentBox() const;
    Vec2 anchorSpan() const;
    void change(Vec2& field, Vec2 value);

    Vec2 lowerAnchor{0.5f};
    Vec2 upperAnchor{0.5f};
    Vec2 pivotFraction{0.5f};
    Vec2 extraSize{0};
};

} // namespace engine
