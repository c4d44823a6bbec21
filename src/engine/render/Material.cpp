#include "engine/render/Material.h"

namespace engine {

bool Shading::set(std::string_view name, float value) {
    if (name == "_Alpha" || name == "_AlphaLevel") {
        tint.a = value;
    } else if (name == "_Darken") {
        darken = value;
    } else if (name == "_Grey") {
        grey = value;
    } else if (name == "_Flash") {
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

Shading Shading::with(const Shading& other) const {
    return {.tint = tint * other.tint,
            .flash = other.flash.a > flash.a ? other.flash : flash,
            .grey = std::max(grey, other.grey),
            .darken = std::max(darken, other.darken),
            .darkenReach = darkenReach * other.darkenReach,
            .additive = additive || other.additive};
}

void Material::describe(Type<Material>& type) {
    type.field("tint", &Material::tint);
    type.field("flash", &Material::flash);
    type.field("grey", &Material::grey);
    type.field("darken", &Material::darken);
    type.field("darkenReach", &Material::darkenReach);
    type.field("additive", &Material::additive);
}

} // namespace engine
