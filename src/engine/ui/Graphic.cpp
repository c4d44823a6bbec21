/*
 * Names the settings that graphics share, and reads the object's rectangle at each call, so a
 * resize needs no notice to the graphic.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Rect.h"

namespace engine {

void Graphic::describe(Type<Graphic>& type) {
    type.field("color", &Graphic::tint);
    type.field("hitTarget", &Graphic::hitTarget);
    type.method("setColor", &Graphic::setColor);
    type.method("setAlpha", &Graphic::setAlpha);
}

Box Graphic::box() const {
    const Rect* rect = object().rect();
    return rect ? rect->box() : Box();
}

} // namespace engine
