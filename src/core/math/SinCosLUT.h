#pragma once

#include <span>
#include <vector>

/// Sine and cosine from a table, without interpolation, for things that bob every frame. Angles are radians.
class SinCosLUT {
public:
    static constexpr float DEFAULT_PRECISION = 0.25f;

    /// `precision` is the table's step in degrees, above 0 and at most 360.
    explicit SinCosLUT(float precision = DEFAULT_PRECISION);

    static const SinCosLUT& GetDefaultInstance();
    static float Sine(float theta) { return GetDefaultInstance().Sin(theta); }
    static float Cosine(float theta) { return GetDefaultInstance().Cos(theta); }

    float Sin(float theta) const { return lookUp(theta, 0); }
    float Cos(float theta) const { return lookUp(theta, sinLUT.size() / 4); }

    int GetPeriod() const { return static_cast<int>(sinLUT.size()); }
    float GetPrecision() const { return precision; }
    std::span<const float> GetSinLUT() const { return sinLUT; }

private:
    float lookUp(float theta, std::size_t shift) const;

    float precision;
    float stepsPerRadian;
    std::vector<float> sinLUT;
};
