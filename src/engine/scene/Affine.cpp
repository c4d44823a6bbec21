/*
 * Builds rotations from angles, reads the angles back and bounds mapped boxes. `angles` depends on
 * the order of turns in `rotation`, so the two must change together.
 */
#include "engine/scene/Affine.h"

#include <cmath>

namespace engine {

Affine Affine::rotation(Vec3 angles) {
    const auto turn = [](float angle) {
        return angle == 0 ? Vec2(1, 0) : Vec2(std::cos(radians(angle)), std::sin(radians(angle)));
    };
    const Vec2 c = turn(angles.z);
    const Affine aboutZ{{c.x, c.y, 0}, {-c.y, c.x, 0}};
    if (angles.x == 0 && angles.y == 0) {
        return aboutZ;
    }
    const Vec2 a = turn(angles.x);
    const Vec2 b = turn(angles.y);
    const Affine aboutX{{1, 0, 0}, {0, a.x, a.y}, {0, -a.y, a.x}};
    const Affine aboutY{{b.x, 0, -b.y}, {0, 1, 0}, {b.y, 0, b.x}};
    return aboutY * aboutX * aboutZ;
}

Box Affine::bounds(const Box& local) const {
    const Vec2 center = point(local.center());
    const Vec2 half = glm::abs(local.size()) * 0.5f;
    // Absolute values make both half extents count outwards. A box of 4 by 2 turned by 90 degrees
    // has `half` (2, 1) and a reach of (0, 2) + (1, 0) = (1, 2).
    const Vec2 reach = glm::abs(Vec2(x)) * half.x + glm::abs(Vec2(y)) * half.y;
    return {center - reach, center + reach};
}

Vec3 Affine::angles() const {
    // In the product built by `rotation`, `z.y` is minus the sine of the x angle. Rounding can
    // push it just past 1, where `asin` gives NaN, hence the clamp.
    const float aboutX = degrees(std::asin(std::clamp(-z.y, -1.0f, 1.0f)));
    // Pointing straight up or down, the other two turns share an axis, and y takes it all.
    if (std::abs(z.y) > 0.99999f) {
        return {aboutX, degrees(std::atan2(-x.z, x.x)), 0};
    }
    return {aboutX, degrees(std::atan2(z.x, z.z)), degrees(std::atan2(x.y, y.y))};
}

} // namespace engine
