#pragma once

#include "engine/render/Art.h"
#include "engine/templates/Asset.h"

#include <glm/vec4.hpp>

namespace engine {

/// How colours are changed on their way to the screen. The default changes nothing, and none breaks the
/// batch.
struct Shading {
    /// Multiplies the colour and the opacity.
    Color tint;
    /// Replaces the colour, as far as its alpha says, and keeps the shape.
    Color flash = Color::clear();
    /// From full colour at 0 to grey at 1.
    float grey = 0;
    /// Lays black of this opacity over the shape. On a clear image that darkens whatever lies behind it.
    float darken = 0;
    /// The black that a darkening of 1 lays: a darkening of d lays d times this, up to full black. Below 1 it
    /// lets values past 1 keep fading in sight instead of standing at black.
    float darkenReach = 1;
    /// Adds light to what lies behind, instead of covering it.
    bool additive = false;
    /// Thins the side of a shape that faces away from `travelDir`, by this much at its edge: a drifting cloud
    /// that trails wisps. Nothing while the direction is zero.
    float trail = 0;
    /// The way the shape moves, in world space; only its direction counts.
    Vec2 travelDir{0};
    /// Where the shape set out, in world units. The trail swells and thins once a unit of travel from there,
    /// so that shapes born at different places do not trail in step.
    Vec2 worldOffset{0};
    /// Shows the shape only as far as this art, stretched over it, is opaque. Art that lies on another
    /// texture than the shape's, such as a picture near the size of the screen, masks nothing.
    Art mask;

    /// Sets a value by the name that animations know it by: "_Alpha" or "_AlphaLevel", "_Darken", "_Grey" and
    /// "_Flash". False for any other name.
    bool set(std::string_view name, float value);
    /// Likewise "_Color" or "_MultiplyColour" for the tint, and "_OverlayCol" for the flash.
    bool set(std::string_view name, Color value);
    /// Likewise "_TravelDir" and "_WorldOffset", of which the first two parts count.
    bool set(std::string_view name, glm::vec4 value);
    /// Likewise "_MaskTex" for the mask.
    bool set(std::string_view name, const Art& value);

    /// This and `other` together.
    Shading with(const Shading& other) const;
};

/// A shading that images share, so that changing it changes them all.
class Material final : public Asset, public Shading {
public:
    static void describe(Type<Material>& type);

    std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }
};

} // namespace engine
