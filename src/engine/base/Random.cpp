/*
 * Draws all its numbers from one 64-bit Mersenne Twister, made on first use from the system's
 * entropy, so a call to `seed` fixes every later result for the same calls in the same order.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device()()};
    return instance;
}

template <class Vector>
Vector insideUnitBall() {
    // Redraws until the point lands inside, which keeps the spread uniform but uses a varying
    // number of draws.
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = range(-1.0f, 1.0f);
        }
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

void seed(std::uint64_t seed) {
    generator().seed(seed);
}

std::uint64_t bits() {
    return generator()();
}

// The standard distributions differ between libraries, and a seed must mean the same everywhere.
float value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding can't
    // reach 1.
    return static_cast<float>(bits() >> 40) * 0x1p-24f;
}

float range(float min, float max) {
    return min + (max - min) * value();
}

int range(int min, int end) {
    if (end <= min) {
        return min;
    }
    // Widened first, since a range such as -2000000000 to 2000000000 has a length that overflows
    // an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % count));
}

Vec2 insideUnitCircle() {
    return insideUnitBall<Vec2>();
}

Vec3 insideUnitSphere() {
    return insideUnitBall<Vec3>();
}

} // namespace engine::random
