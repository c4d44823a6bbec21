/*
 * Samples the curve once, at construction, and stores with each sample the distance travelled so
 * far, so that a fraction of the length is found by binary search and blended between two
 * neighbours.
 */
#include "engine/tween/Path.h"

namespace engine {
namespace {

constexpr int samplesPerSpan = 16;

Vec3 catmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

} // namespace

Path::Path(std::span<const Vec3> points) : samples{{points.front(), 0}} {
    for (std::size_t span = 0; span + 1 < points.size(); ++span) {
        // The first and last spans lack an outer neighbour, so the end point itself is used twice.
        const Vec3 before = points[span == 0 ? 0 : span - 1];
        const Vec3 after = points[std::min(span + 2, points.size() - 1)];
        for (int step = 1; step <= samplesPerSpan; ++step) {
            const float t = static_cast<float>(step) / samplesPerSpan;
            const Vec3 point = catmullRom(before, points[span], points[span + 1], after, t);
            samples.push_back({point, length() + glm::distance(samples.back().point, point)});
        }
    }
    samples.back().point = points.back();
}

Vec3 Path::at(float fraction) const {
    const float distance = clamp01(fraction) * length();
    // The first sample lies at 0 and `next` strictly beyond `distance`, so a previous sample
    // exists and the two distances differ.
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.end()) {
        return samples.back().point;
    }
    const Sample& previous = *(next - 1);
    return lerp(previous.point, next->point, inverseLerp(previous.distance, next->distance, distance));
}

} // namespace engine
