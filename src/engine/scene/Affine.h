#pragma once

#include "engine/base/Math.h"

namespace engine {

/// A coordinate system seen from another: where its three axes point and where its origin lies.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    /// Turns by the angles in degrees: first about z, then about x, then about y.
    static Affine rotation(Vec3 angles);

    Vec3 direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 point(Vec3 local) const { return direction(local) + origin; }
    /// Maps a point of the plane z = 0 and drops its depth.
    Vec2 point(Vec2 local) const { return Vec2(x) * local.x + Vec2(y) * local.y + Vec2(origin); }
    /// The smallest box round the mapped corners of `local`.
    Box bounds(const Box& local) const;

    Affine operator*(const Affine& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
    }

    /// For a pure rotation: the rotation that undoes it.
    Affine reversed() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }
    /// For a pure rotation: the angles that give it.
    Vec3 angles() const;
};

} // namespace engine
