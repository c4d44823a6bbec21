#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <string_view>

/// A xorshift1024* generator. A seed gives the same draws on every machine, which daily levels depend on: the
/// order and precision of the arithmetic here must not change.
class PRNG {
public:
    /// With `log`, every seed is written to "seedlog.txt" in the data folder. Draws are zero until seeded.
    explicit PRNG(bool log);
    PRNG(bool log, std::uint64_t seed);
    PRNG(bool log, std::string_view seed);

    static std::int32_t hashOf(std::string_view seed);

    void InitWithSeed(std::uint64_t seed);
    void setSeed(std::uint64_t seed) { InitWithSeed(seed); }

    std::uint64_t Next();

    /// From 0 to 1. About one draw in 30 million rounds up to 1, and then a range gives its `max`.
    float value();
    float Float(float max) { return value() * max; }
    float Range(float min, float max) { return (max - min) * value() + min; }
    int Range(int min, int max);

    engine::Vec3 insideUnitSphere();
    engine::Vec3 onUnitSphere();

    engine::Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0,
                           float saturationMax = 1, float valueMin = 0, float valueMax = 1,
                           float alphaMin = 1, float alphaMax = 1);

private:
    bool logsSeeds;
    std::array<std::uint64_t, 16> s{};
    std::size_t p = 0;
};
