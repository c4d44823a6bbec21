/*
 * Chooses raster sizes in three stages: `wanted` limits the size shown, `stepUp` rounds it up to a
 * step, and `serves` tells whether an existing raster will do instead.
 */
#include "engine/render/RasterSize.h"

#include "engine/render/Hardware.h"
#include "engine/render/Screen.h"

#include <glm/exponential.hpp>

#include <cmath>

namespace engine::rasterSize {
namespace {

constexpr float smallestSide = 16;
constexpr float stepsPerDoubling = 4;
/// Stretching by less than this does not show.
constexpr float mostMagnified = 1.1f;
/// Beyond this, bilinear filtering skips pixels.
constexpr float mostMinified = 2.1f;
constexpr float largestAreaInScreens = 8;
constexpr float lowQualityScale = 0.75f;

} // namespace

Vec2 wanted(Vec2 shown, int largestSide) {
    if (const auto* known = existingService<Hardware>(); known && known->qualityLevel == 0) {
        shown *= lowQualityScale;
    }
    const auto held = [largestSide](float side) {
        // Zero and NaN also end up at the smallest side.
        return side > smallestSide ? std::min(side, static_cast<float>(largestSide)) : smallestSide;
    };
    const Vec2 size(held(shown.x), held(shown.y));
    const float largestArea = screen::size().x * screen::size().y * largestAreaInScreens;
    // The root spreads the cut over both sides and keeps their ratio. On a 540 by 960 screen, 4096
    // by 4096 becomes about 2036 by 2036.
    return size * std::min(1.0f, std::sqrt(largestArea / (size.x * size.y)));
}

Pixels stepUp(Vec2 wanted, int largestSide) {
    // Steps are a quarter of a doubling apart: 100 goes up to 2^6.75, about 107.6, and then to
    // 108.
    const Vec2 stepped = glm::exp2(glm::ceil(glm::log2(wanted) * stepsPerDoubling) / stepsPerDoubling);
    return glm::clamp(Pixels(glm::ceil(stepped)), 1, largestSide);
}

bool serves(Pixels raster, Vec2 wanted) {
    // The worse axis decides each limit. A raster side of 108 serves wanted sides from about 52 to
    // 118.
    const Vec2 ratio = Vec2(raster) / glm::max(wanted, Vec2(1));
    return std::min(ratio.x, ratio.y) * mostMagnified >= 1 && std::max(ratio.x, ratio.y) <= mostMinified;
}

} // namespace engine::rasterSize
