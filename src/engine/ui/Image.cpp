/*
 * Paints art, or a plain colour, into an object's rectangle. paint chooses between a fan for a
 * partial round fill, tiles, a sliced picture and a single cut piece. Except for sliced art, the
 * box of the whole art is kept apart from the part that is drawn, and picture coordinates are
 * measured against the whole, so a fill or a crop cuts the art without squeezing it. effectiveFit
 * settles the automatic fit and the case without art for the rest.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/scene/Rect.h"

#include <cmath>

namespace engine {
namespace {

Vec2 fractionIn(const Box& box, Vec2 point) {
    return (point - box.min) / box.size();
}

/// Where a ray from the middle of `box` leaves it. The corners lie at the odd multiples of 45 degrees.
Vec2 edgePoint(const Box& box, float angle) {
    const Vec2 direction(std::cos(radians(angle)), std::sin(radians(angle)));
    // Dividing by the larger component pushes the direction out to the edge of a square, which is
    // then stretched over the box. At 45 degrees both components become 1, a corner whatever the
    // box's proportions; at 0 degrees the result is the middle of the right side.
    return box.pointAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
}

const Picture& pictureFor(Painter& painter, const Art& art, const Affine& placement, Vec2 size) {
    // The lengths of the placement's two axes are its scale, with rotation left out: a size of 100
    // by 50 drawn at double scale asks for a picture of 200 by 100.
    return painter.picture(art, size * Vec2(glm::length(Vec2(placement.x)), glm::length(Vec2(placement.y))));
}

} // namespace

void Image::describe(Type<Image>& type) {
    type.base<Graphic>();
    type.field("art", &Image::shownArt);
    type.field("fit", &Image::fit);
    type.field("artScale", &Image::artScale);
    type.field("fillAmount", &Image::amount);
    type.field("fill", &Image::fill);
    type.field("startAngle", &Image::startAngle);
    type.field("grey", &Image::grey);
    type.field("material", &Image::sharedMaterial);
    type.method("setArt", &Image::setArt);
    type.method("setFillAmount", &Image::setFillAmount);
    type.method("setGrey", &Image::setGrey);
}

void Image::sizeToArt() {
    object().getOrAdd<Rect>().setSize(naturalSize());
}

float Image::preferredHeight(float width) const {
    const Vec2 size = naturalSize();
    // Contained art keeps its shape, so 200 by 100 art at width 100 wants height 50. Other fits
    // want the natural height whatever the width.
    return effectiveFit() == Fit::Contain && size.x > 0 ? width * size.y / size.x : size.y;
}

void Image::paint(Painter& painter) const {
    if (box().isEmpty() || amount <= 0) {
        return;
    }
    const Shading own{.grey = grey ? 1.0f : 0.0f};
    painter.setShading(painter.shading().with(sharedMaterial ? sharedMaterial->with(own) : own));

    // Relies on the round fills standing last in the enum, so a new straight fill must go before
    // them. A full round fill falls through and is painted like any other whole image.
    if (amount < 1 && fill >= Fill::Clockwise) {
        paintSector(painter);
    } else if (effectiveFit() == Fit::Tile) {
        paintTiles(painter);
    } else if (effectiveFit() == Fit::Stretch && shownArt && shownArt.isSliced()) {
        // A bar is shortened rather than cut, which keeps its end round.
        painter.drawSliced(shownArt, object().localToWorld(), filledPart(box()), color(), artScale);
    } else {
        // Cover makes the art box larger than the rectangle, so it is cropped first and the fill
        // then measures only what can be seen.
        paintPart(painter, artBox(), filledPart(artBox().intersection(box())));
    }
}

Image::Fit Image::effectiveFit() const {
    // Art without a size never reaches the division in artBox.
    if (!shownArt) {
        return Fit::Stretch;
    }
    return fit != Fit::Auto ? fit : shownArt.isSliced() ? Fit::Stretch : Fit::Contain;
}

Box Image::artBox() const {
    const Box room = box();
    if (effectiveFit() != Fit::Contain && effectiveFit() != Fit::Cover) {
        return room;
    }
    const Vec2 ratio = room.size() / shownArt.size();
    // For 200 by 100 art in a room of 100 by 100 the ratios are 0.5 and 1: Contain takes 0.5 and
    // gives 100 by 50, Cover takes 1 and overflows sideways. Testing the raw fit is enough,
    // because Auto never becomes Cover.
    const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    const Vec2 half = shownArt.size() * scale * 0.5f;
    return {room.center() - half, room.center() + half};
}

Box Image::filledPart(Box whole) const {
    const int axis = fill == Fill::Upward || fill == Fill::Downward ? 1 : 0;
    // At width 200 and amount 0.25, 150 is missing; Leftward moves the left edge by that and keeps
    // the right 50. The clamp matters because the described field can set the amount without
    // setFillAmount. Round fills come here only when full, with nothing missing.
    const float missing = whole.size()[axis] * (1 - clamp01(amount));
    if (fill == Fill::Leftward || fill == Fill::Downward) {
        whole.min[axis] += missing;
    } else {
        whole.max[axis] -= missing;
    }
    return whole;
}

void Image::paintPart(Painter& painter, const Box& whole, const Box& part) const {
    const Affine& placement = object().localToWorld();
    if (!part.isEmpty() && !placement.bounds(part).isEmpty()) {
        // The picture is requested for the whole box, so a growing fill keeps asking for the same
        // size.
        painter.draw(pictureFor(painter, shownArt, placement, whole.size()), placement, part, color(),
                     {fractionIn(whole, part.min), fractionIn(whole, part.max)});
    }
}

void Image::paintTiles(Painter& painter) const {
    constexpr float mostTilesAcross = 128;
    // The lower bound limits the number of tiles and keeps the division below from meeting a zero
    // size. A box 1000 wide with tiles of 2 gets tiles of 7.8125, 128 across.
    const Vec2 tile = glm::max(naturalSize(), box().size() / mostTilesAcross);
    const glm::ivec2 count = glm::ceil(box().size() / tile);
    const Box shown = filledPart(box());
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = box().min + Vec2(column, row) * tile;
            const Box whole{corner, corner + tile};
            // The cut trims the last row and column and applies the fill; tiles left empty are
            // dropped by paintPart.
            paintPart(painter, whole, whole.intersection(shown));
        }
    }
}

void Image::paintSector(Painter& painter) const {
    const Affine& placement = object().localToWorld();
    const Box whole = artBox();
    const Box shown = whole.intersection(box());
    // The middle, both ends of the arc, and up to four corners between them.
    std::array<Vertex, 7> fan;
    std::size_t count = 0;
    const auto add = [&](Vec2 point) {
        fan[count++] = {placement.point(point), fractionIn(whole, point), color()};
    };

    const float sweep = amount * 360;
    // A clockwise fill ends at the start angle, so the fan can always run anticlockwise. With
    // start 90 and amount 0.25 it runs from 0 to 90.
    const float from = fill == Fill::Clockwise ? startAngle - sweep : startAngle;
    // The first corner strictly after the start: 45 for a start of 0, 135 for a start of 45.
    // Without corner points, the fan's straight edges would cut the box's corners off.
    const float firstCorner = std::floor((from + 45) / 90) * 90 + 45;
    add(shown.center());
    add(edgePoint(shown, from));
    for (int corner = 0; corner < 4; ++corner) {
        if (const float angle = firstCorner + 90.0f * static_cast<float>(corner); angle < from + sweep) {
            add(edgePoint(shown, angle));
        }
    }
    add(edgePoint(shown, from + sweep));
    painter.draw(pictureFor(painter, shownArt, placement, whole.size()), std::span(fan.data(), count));
}

} // namespace engine
