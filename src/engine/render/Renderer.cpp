/*
 * Registers each renderer with the stage when it is made, and wraps its drawing in the combined
 * shading.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Services.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"

namespace engine {

Renderer::Renderer() {
    // The derived object is not built yet, so `add` must not call `bounds` or `draw`.
    service<Stage>().add(*this);
}

void Renderer::describe(Type<Renderer>& type) {
    type.field("sortingLayer", &Renderer::band);
    type.field("sortingOrder", &Renderer::orderInBand);
    type.field("material", &Renderer::sharedMaterial);
    type.method("setSortingOrder", &Renderer::setSortingOrder);
}

bool Renderer::isVisible() const {
    return isActiveAndEnabled() && service<Stage>().isInView(*this);
}

void Renderer::paint(Painter& painter) {
    const Shading outer = painter.shading();
    // The renderer's own values go over the material's, and both over the outer shading, which is
    // put back afterwards so that it does not leak into the next renderer.
    painter.setShading(outer.with(sharedMaterial ? sharedMaterial->with(ownShading) : ownShading));
    draw(painter);
    painter.setShading(outer);
}

} // namespace engine
