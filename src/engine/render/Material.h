#pragma once

#include "engine/templates/Asset.h"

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

    /// Sets a value by the name that animations know it by: "_Alpha" or "_AlphaLevel", "_Darken", "_Grey" and
    /// "_Flash". False for any other name.
    bool set(std::string_view name, float value);
    /// Likewise "_Color" or "_MultiplyColour" for the tint, and "_OverlayCol" for the flash.
    bool set(std::string_view name, Color value);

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
