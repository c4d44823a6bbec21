/*
 * Fills a table with one turn of sine values and answers both sine and cosine from it. Cosine
 * reads the same table a quarter of its length further on.
 */
#include "core/math/SinCosLUT.h"

#include "engine/base/Math.h"

#include <cmath>

// A precision of 0.25 degrees gives 1440 entries, and about 229.18 steps to a radian.
SinCosLUT::SinCosLUT(float precision)
    : precision(precision),
      stepsPerRadian(engine::degrees(1) / precision),
      sinLUT(static_cast<std::size_t>(360 / precision)) {
    const double radiansPerStep = engine::radians(precision);
    for (std::size_t step = 0; step < sinLUT.size(); ++step) {
        sinLUT[step] = static_cast<float>(std::sin(radiansPerStep * static_cast<double>(step)));
    }
}

const SinCosLUT& SinCosLUT::GetDefaultInstance() {
    static const SinCosLUT instance;
    return instance;
}

float SinCosLUT::lookUp(float theta, std::size_t shift) const {
    constexpr float fullTurn = 6.2831855f;
    // The remainder of a negative angle is above minus one turn, so adding a turn makes it safe to
    // cast to an unsigned step. If rounding lands on a full turn, the modulo below wraps it to
    // entry 0.
    if (theta < 0) {
        theta = std::fmod(theta, fullTurn) + fullTurn;
    }
    const float steps = theta * stepsPerRadian;
    const std::size_t step = steps < 0x1p62f ? static_cast<std::size_t>(steps) : 0; // NaN fails the test too.
    return sinLUT[(step + shift) % sinLUT.size()];
}
