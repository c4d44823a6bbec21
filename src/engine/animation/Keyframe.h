#pragma once

namespace engine {

/// One point of a curve, with the curve's slope on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

} // namespace engine
