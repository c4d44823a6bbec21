#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Four parabolas, each a quarter as high as the next, the last cut off at its top.
float bounceIn(float t) {
    const float fromEnd = (1 - t) * 2.75f;
    const auto arc = [fromEnd](float peak, float height) {
        return height - (fromEnd - peak) * (fromEnd - peak);
    };
    if (fromEnd < 1) {
        return arc(0, 1);
    }
    if (fromEnd < 2) {
        return arc(1.5f, 0.25f);
    }
    return fromEnd < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

// The "In" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr std::array<float (*)(float), 9> families{
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((1 - t) * 2 * pi / 0.3f); },
    bounceIn,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
};

} // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    const auto index = static_cast<std::size_t>(ease) - 1;
    if (ease == Ease::Linear || index / 3 >= families.size()) {
        return progress;
    }
    const auto in = families[index / 3];
    switch (index % 3) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace engine
