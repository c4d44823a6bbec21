/*
 * Shows art through one placement, made from the object's transform and the two flips, which
 * `bounds` and `draw` share so that the reported box matches the picture.
 */
#include "engine/render/VectorImage.h"

#include "engine/render/Painter.h"

namespace engine {

void VectorImage::describe(Type<VectorImage>& type) {
    type.base<Renderer>();
    type.field("art", &VectorImage::shownArt);
    type.field("color", &VectorImage::tint);
    type.field("flipX", &VectorImage::flipX);
    type.field("flipY", &VectorImage::flipY);
    type.method("setArt", &VectorImage::setArt);
    type.method("setColor", &VectorImage::setColor);
    type.method("setAlpha", &VectorImage::setAlpha);
    type.method("setFlipX", &VectorImage::setFlipX);
}

Box VectorImage::bounds() const {
    return placement().bounds(shownArt.worldBox());
}

void VectorImage::draw(Painter& painter) {
    painter.drawArt(shownArt, placement(), shownArt.worldBox(), tint);
}

Affine VectorImage::placement() const {
    // Negating an axis mirrors the art in its own space, before the object's rotation, and leaves
    // the position alone.
    Affine placed = object().localToWorld();
    placed.x *= flipX ? -1.0f : 1.0f;
    placed.y *= flipY ? -1.0f : 1.0f;
    return placed;
}

} // namespace engine
