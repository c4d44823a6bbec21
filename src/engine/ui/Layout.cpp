/*
 * Measures content and places children. layOut first fits an object to its content and then
 * arranges its children inside the resulting box. Questions of size run the other way: a layout
 * adds padding to what its derived class reports, which can ask its items, and they in turn their
 * own fitted content. A parent must be handled before its children, because placing an item sets
 * its size.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Layout also works on a tree that is not active yet, so it asks for no more than the component's own flag.
template <class T>
const T* enabledComponent(const Object& object) {
    const T* component = object.get<T>();
    return component && component->isEnabled() ? component : nullptr;
}

float preferredWidthOf(const Object& object) {
    // A layout goes before a graphic, so a row with a background image is measured by its
    // children, not by the image.
    if (const auto* layout = enabledComponent<Layout>(object)) {
        return layout->preferredWidth();
    }
    const auto* graphic = enabledComponent<Graphic>(object);
    return graphic ? graphic->preferredWidth() : 0;
}

float preferredHeightOf(const Object& object, float width) {
    if (const auto* layout = enabledComponent<Layout>(object)) {
        return layout->preferredHeight(width);
    }
    const auto* graphic = enabledComponent<Graphic>(object);
    return graphic ? graphic->preferredHeight(width) : 0;
}

bool isPlacedByParent(const Object& object) {
    const auto* item = enabledComponent<LayoutItem>(object);
    // A child that is ignored, or whose parent's layout is disabled, is not placed by its parent
    // and may size itself. Otherwise fitToContent would compete with the size that the parent
    // gives.
    return object.parent() && enabledComponent<Layout>(*object.parent()) && !(item && item->ignore);
}

void fitToContent(const Object& object) {
    const auto* fit = enabledComponent<FitContent>(object);
    if (fit && !isPlacedByParent(object)) {
        const Vec2 size = object.rect()->size();
        const float width = fit->fitsWidth() ? fit->width() : size.x;
        // The height is asked for the new width, since content such as wrapped text can grow
        // taller as it narrows. An axis that is not fitted keeps its size.
        object.rect()->setSize({width, fit->fitsHeight() ? fit->heightFor(width) : size.y});
    }
}

} // namespace

void LayoutItem::describe(Type<LayoutItem>& type) {
    type.field("ignore", &LayoutItem::ignore);
    type.field("grow", &LayoutItem::grow);
}

void FitContent::describe(Type<FitContent>& type) {
    type.field("axes", &FitContent::axes);
    type.field("minSize", &FitContent::minSize);
    type.field("maxSize", &FitContent::maxSize);
}

float FitContent::width() const {
    // The minimum is applied last and wins a conflict: preferred 100 with maximum 60 and minimum
    // 80 gives 80.
    return std::max(minSize.x, std::min(preferredWidthOf(object()), maxSize.x));
}

float FitContent::heightFor(float width) const {
    return std::max(minSize.y, std::min(preferredHeightOf(object(), width), maxSize.y));
}

void Layout::describe(Type<Layout>& type) {
    type.field("padding", &Layout::padding);
    type.field("align", &Layout::align);
}

float Layout::preferredWidth() const {
    return padding.left + contentWidth() + padding.right;
}

float Layout::preferredHeight(float width) const {
    // The width includes the padding, but the content is asked about what remains: 300 with 20 on
    // both sides leaves 260.
    return padding.top + contentHeight(width - padding.left - padding.right) + padding.bottom;
}

void Layout::arrange() const {
    const Box box = object().rect() ? object().rect()->box() : Box();
    // The y axis points up, so the bottom padding belongs to the minimum corner and the top
    // padding to the maximum.
    arrangeIn({box.min + Vec2(padding.left, padding.bottom), box.max - Vec2(padding.right, padding.top)});
}

Vec2 Layout::alignment() const {
    const Vec2 point = anchorsOf(align).center();
    // Anchors measure y from the bottom, while this share is counted from the top: an anchor at y
    // 1 leaves 0 above the children.
    return {point.x, 1 - point.y};
}

std::optional<Layout::Item> Layout::itemOf(const Object& child) {
    const auto* wishes = enabledComponent<LayoutItem>(child);
    // A disabled LayoutItem counts as none, so its ignore and grow have no effect.
    if (!child.isActiveSelf() || !child.rect() || (wishes && wishes->ignore)) {
        return std::nullopt;
    }
    return Item{*child.rect(), wishes ? wishes->grow : 0};
}

float Layout::Item::width() const {
    if (const auto* fit = enabledComponent<FitContent>(rect.object()); fit && fit->fitsWidth()) {
        return fit->width();
    }
    // A stretched size comes from the parent, so the parent's must not come from it.
    return stretches(0) ? 0 : rect.size().x;
}

float Layout::Item::heightFor(float width) const {
    if (const auto* fit = enabledComponent<FitContent>(rect.object()); fit && fit->fitsHeight()) {
        return fit->heightFor(width);
    }
    // As with the width, a stretched height would depend on the parent that is asking, so it
    // counts as 0.
    return stretches(1) ? 0 : rect.size().y;
}

void Layout::Item::place(Vec2 topLeft, Vec2 size) const {
    rect.setSize(size);
    // Moves from the top left corner to the pivot: corner (10, 90), size 40 by 20 and a central
    // pivot give (30, 80). The anchor point is then taken off, as the anchored position is
    // relative to it.
    rect.setAnchoredPosition(topLeft + size * (rect.pivot() - Vec2(0, 1)) - rect.anchorPoint());
}

void layOut(Object& root) {
    root.visit([](const Object& object) {
        if (object.rect()) {
            // Must come before arrange, which reads the box that this may resize.
            fitToContent(object);
        }
        if (const auto* layout = object.children().empty() ? nullptr : enabledComponent<Layout>(object)) {
            layout->arrange();
        }
    });
}

} // namespace engine
