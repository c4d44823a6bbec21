#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// The engine's random source. It starts from the system's entropy; tests and scripts seed it.
namespace engine::random {

void seed(std::uint64_t seed);

/// 64 random bits, for seeding other generators.
std::uint64_t bits();

/// Uniform in [0, 1).
float value();

/// Uniform between `min` and `max`.
float range(float min, float max);

/// Uniform in [min, end); `min` when the range is empty.
int range(int min, int end);

Vec2 insideUnitCircle();
Vec3 insideUnitSphere();

} // namespace engine::random
