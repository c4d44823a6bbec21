#pragma once

#include "engine/scene/Affine.h"

namespace engine {

/// How the world's plane lies on the screen, for one camera or screen canvas.
struct View {
    /// The world point in the middle of the screen.
    Vec2 center{0};
    /// The world direction, of length 1, that points to the right on the screen.
    Vec2 right{1, 0};
    /// Pixels to a world unit.
    Vec2 zoom{1};
    Vec2 screenSize{1};

    /// The view in which `world` fills the screen.
    static View of(const Box& world, Vec2 screenSize) {
        return {world.center(), {1, 0}, screenSize / world.size(), screenSize};
    }

    Vec2 up() const { return {-right.y, right.x}; }

    Vec2 toScreen(Vec2 world) const {
        const Vec2 offset = world - center;
        return Vec2(glm::dot(offset, right), glm::dot(offset, up())) * zoom + screenSize * 0.5f;
    }

    Vec2 toWorld(Vec2 screen) const {
        const Vec2 offset = (screen - screenSize * 0.5f) / zoom;
        return center + right * offset.x + up() * offset.y;
    }

    /// The smallest world box round all that is in view.
    Box bounds() const {
        const Vec2 half = screenSize * 0.5f / zoom;
        return Affine{Vec3(right, 0), Vec3(up(), 0), {0, 0, 1}, Vec3(center, 0)}.bounds({-half, half});
    }
};

} // namespace engine
