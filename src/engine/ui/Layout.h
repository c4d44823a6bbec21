#pragma once

#include "engine/scene/Rect.h"

namespace engine {

/// Says how the row, column or grid of the parent treats this object.
class LayoutItem final : public Component {
public:
    static void describe(Type<LayoutItem>& type);

    /// The layout leaves the object where it is, and keeps no room for it.
    bool ignore = false;
    /// When positive, the object's length is this share of the room that the others leave.
    float grow = 0;
};

/// Sizes a rectangle to what it holds: its row, column or grid, or else its label or image.
class FitContent final : public Component {
public:
    enum class Axes { Width, Height, Both };
    static void describe(Type<FitContent>& type);

    bool fitsWidth() const { return axes != Axes::Height; }
    bool fitsHeight() const { return axes != Axes::Width; }
    float width() const;
    float heightFor(float width) const;

private:
    Axes axes = Axes::Both;
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};
};

/// The base of what places an object's active children, in order from the top left.
class Layout : public Component {
public:
    static void describe(Type<Layout>& type);

    void setAlignment(Anchor alignment) { align = alignment; }
    Anchor alignmentAnchor() const { return align; }

    /// The room that the children need, with the padding.
    float preferredWidth() const;
    float preferredHeight(float width) const;
    void arrange() const;

protected:
    /// A child as the layout sees it.
    struct Item {
        Rect& rect;
        float grow;

        float width() const;
        float heightFor(float width) const;
        bool stretches(int axis) const { return rect.anchorMin()[axis] != rect.anchorMax()[axis]; }
        void place(Vec2 topLeft, Vec2 size) const;
    };

    template <class Visitor>
    void forEachItem(const Visitor& visitor) const {
        for (const auto& child : object().children()) {
            if (const std::optional<Item> item = itemOf(*child)) {
                visitor(*item);
            }
        }
    }

    /// The share of spare room that goes to the left of, and above, the children.
    Vec2 alignment() const;

private:
    static std::optional<Item> itemOf(const Object& child);

    virtual float contentWidth() const = 0;
    virtual float contentHeight(float width) const = 0;
    virtual void arrangeIn(const Box& room) const = 0;

    Margins padding;
    Anchor align = Anchor::Center;
};

/// Lays out `root` and all that is active below it at once. The canvases do so every frame anyway.
void layOut(Object& root);

} // namespace engine
