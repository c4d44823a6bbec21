#pragma once

#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// The base of whatever is drawn. Cameras draw the active and enabled ones by sorting layer, then by order,
/// then from the greatest world z to the least, and those that tie in the order they were made.
class Renderer : public Component {
public:
    static void describe(Type<Renderer>& type);

    SortingLayer sortingLayer() const { return band; }
    void setSortingLayer(SortingLayer layer) { band = layer; }
    int sortingOrder() const { return orderInBand; }
    void setSortingOrder(int order) { orderInBand = order; }

    /// Null for the plain look.
    const std::shared_ptr<Material>& material() const { return sharedMaterial; }
    void setMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }
    /// This renderer's own values, which apply on top of the material's.
    Shading& shading() { return ownShading; }

    /// The world box round all that `draw` draws. A renderer whose bounds are out of view is skipped.
    virtual Box bounds() const = 0;

    /// Whether the bounds are in any camera's view, or on a screen canvas. Needs no drawing.
    bool isVisible() const;

    /// Draws with the material and shading applied.
    void paint(Painter& painter);

    /// For a screen canvas: the world box that fills the screen. Such a renderer is drawn after all cameras
    /// and by none of them.
    virtual std::optional<Box> screenView() const { return std::nullopt; }

    /// For a canvas: true when `draw` calls `paint` on the renderers on and below its object, which cameras
    /// then leave alone. One of those that answers true itself is still sorted and drawn on its own.
    virtual bool drawsSubtree() const { return false; }

protected:
    Renderer();

    /// Draws in world space. It must not make or destroy objects.
    virtual void draw(Painter& painter) = 0;

private:
    SortingLayer band;
    int orderInBand = 0;
    std::shared_ptr<Material> sharedMaterial;
    Shading ownShading;
};

} // namespace engine
