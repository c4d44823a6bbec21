/*
 * Accepts a click from a tap, a key or a direct call, sinks the face briefly and passes the click
 * to `onClicked` unless the gate takes it.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

// A key, or a tap within one frame, would otherwise never show.
constexpr double sunkSecondsAfterClick = 0.06;

} // namespace

void Button::describe(Type<Button>& type) {
    type.base<Selectable>();
    type.field("onClick", &Button::onClick);
    type.field("face", &Button::faceObject);
    type.field("sink", &Button::sink);
    type.field("keys", &Button::keys);
    type.method("click", &Button::click);
}

void Button::click() {
    if (acceptsInput()) {
        // Set before the gate is asked, so the face sinks even when the gate takes the click.
        sunkUntil = time::realNow() + sunkSecondsAfterClick;
        if (!clickGate || !clickGate()) {
            onClicked();
        }
    }
}

float Button::depth() const {
    return (held && hovered && acceptsInput()) || time::realNow() < sunkUntil ? sink : 0;
}

void Button::onDisable() {
    // `deliver` skips disabled components, so no release would clear this.
    held = false;
}

} // namespace engine
