#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at `fraction` of the way from `min` to `max` on each axis.
    Vec2 pointAt(Vec2 fraction) const { return min + size() * fraction; }

    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool overlaps(const Box& other) const {
        return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
    }
    Box intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Box&) const = default;
};

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Interpolates without clamping: an `amount` outside 0..1 goes past the ends.
template <class T>
T mix(const T& from, const T& to, float amount) {
    return from + (to - from) * amount;
}

/// Interpolates with `amount` held to 0..1.
template <class T>
T lerp(const T& from, const T& to, float amount) {
    return engine::mix(from, to, clamp01(amount));
}

/// Where `value` lies between `from` and `to`, held to 0..1.
inline float inverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : clamp01((value - from) / (to - from));
}

constexpr float radians(float degrees) {
    return degrees * 0.017453292f;
}

constexpr float degrees(float radians) {
    return radians * 57.29578f;
}

} // namespace engine
