#pragma once

#include "engine/ui/Canvas.h"

namespace engine {

/// What the groups, masks and controls on and above an object do to it.
struct Surroundings {
    /// Those that a canvas starts from.
    static Surroundings above(const Canvas& canvas);

    /// Adds what `object` does. False when it belongs to another canvas than `canvas`.
    bool enter(const Object& object, const Canvas& canvas);

    /// In world space.
    std::optional<Box> clip;
    /// The box of the ellipse that a round mask cuts by, in world space.
    std::optional<Box> oval;
    float alpha = 1;
    bool grey = false;
    bool catchesPointer = true;
    /// How far a pressed button moves the drawing, in world space.
    Vec2 shift{0};

private:
    const Object* sinkingFace = nullptr;
    Vec2 faceShift{0};
};

namespace detail {

template <class Visitor>
void walkCanvas(const Canvas& canvas, Object& object, LayerMask layers, Surroundings surroundings,
                const Visitor& visitor) {
    if (!object.isActiveSelf() || !surroundings.enter(object, canvas)) {
        return;
    }
    if (layers.contains(object.layer())) {
        for (const auto& component : object.components()) {
            if (component->isEnabled() && component.get() != &canvas) {
                visitor(*component, surroundings);
            }
        }
    }
    for (const auto& child : object.children()) {
        walkCanvas(canvas, *child, layers, surroundings, visitor);
    }
}

} // namespace detail

/// Calls `visitor(component, surroundings)` for the running components that `canvas` shows, from the back to
/// the front. Drawing and hit testing share this walk, so they cannot disagree.
template <class Visitor>
void walkCanvas(const Canvas& canvas, const Visitor& visitor) {
    detail::walkCanvas(canvas, canvas.object(), canvas.layers(), Surroundings::above(canvas), visitor);
}

} // namespace engine
