#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace engine {

/// A Catmull-Rom curve through some points, measured so that it can be travelled at an even speed.
class Path {
public:
    /// Needs at least one point.
    explicit Path(std::span<const Vec3> points);

    float length() const { return samples.back().distance; }
    /// The point at `fraction` of the length, held to the ends.
    Vec3 at(float fraction) const;

private:
    struct Sample {
        Vec3 point;
        float distance;
    };

    std::vector<Sample> samples;
};

} // namespace engine
