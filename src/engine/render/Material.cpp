/*
 * Sets the fields of a shading by name and merges two shadings into one. The `set` overloads
 * divide the names by value type; each returns false for a name it does not know and then changes
 * nothing. `with` builds a new shading and leaves both operands as they were, which lets shadings
 * be layered.
 */
#include "engine/render/Material.h"

namespace engine {

bool Shading::set(std::string_view name, float value) {
    if (name == "_Alpha" || name == "_AlphaLevel") {
        // Only the opacity changes here, whereas "_Color" replaces the whole tint, alpha included.
        tint.a = value;
    } else if (name == "_Darken") {
        darken = value;
    } else if (name == "_Grey") {
        grey = value;
    } else if (name == "_Flash") {
        // This also resets the flash colour to white, so after "_OverlayCol" the later of the two
        // wins.
        flash = Color::white().withAlpha(value);
    } else {
        return false;
    }
    return true;
}

bool Shading::set(std::string_view name, Color value) {
    if (name == "_Color" || name == "_MultiplyColour") {
        tint = value;
    } else if (name == "_OverlayCol") {
        flash = value;
    } else {
        return false;
    }
    return true;
}

bool Shading::set(std::string_view name, glm::vec4 value) {
    if (name == "_TravelDir") {
        travelDir = Vec2(value);
    } else if (name == "_WorldOffset") {
        worldOffset = Vec2(value);
    } else {
        return false;
    }
    return true;
}

bool Shading::set(std::string_view name, const Art& value) {
    if (name != "_MaskTex") {
        return false;
    }
    mask = value;
    return true;
}

// The order matters: `other` wins with its mask or direction if it has one, while this side keeps
// a tie between flashes. Tints multiply, so opacities of 0.5 and 0.5 give 0.25. The world offset
// goes with the direction, since the two describe one movement.
Shading Shading::with(const Shading& other) const {
    return {.tint = tint * other.tint,
            .flash = other.flash.a > flash.a ? other.flash : flash,
            .grey = std::max(grey, other.grey),
            .darken = std::max(darken, other.darken),
            .darkenReach = darkenReach * other.darkenReach,
            .additive = additive || other.additive,
            .trail = std::max(trail, other.trail),
            .travelDir = other.travelDir != Vec2(0) ? other.travelDir : travelDir,
            .worldOffset = other.travelDir != Vec2(0) ? other.worldOffset : worldOffset,
            .mask = other.mask ? other.mask : mask};
}

void Material::describe(Type<Material>& type) {
    type.field("tint", &Material::tint);
    type.field("flash", &Material::flash);
    type.field("grey", &Material::grey);
    type.field("darken", &Material::darken);
    type.field("darkenReach", &Material::darkenReach);
    type.field("additive", &Material::additive);
    type.field("trail", &Material::trail);
    type.field("travelDir", &Material::travelDir);
    type.field("worldOffset", &Material::worldOffset);
    type.field("mask", &Material::mask);
}

} // namespace engine
