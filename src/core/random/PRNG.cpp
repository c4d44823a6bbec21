/*
 * Fills a 16-word state from one seed, steps it one word per draw, and shapes the 64-bit results
 * into floats, whole numbers, points and colours. Each draw goes through `Next`, so a call moves
 * the one sequence on and the order of calls decides what later calls get. Seeding replaces the
 * whole state, and logs the seed if asked to.
 */
#include "core/random/PRNG.h"

#include "core/files/SystemHelper.h"
#include "core/text/Dates.h"
#include "core/text/Unicode.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

std::string seedLogPath() {
    return SystemHelper::documentFilePath("seedlog.txt");
}

engine::Color colorFromHSV(float hue, float saturation, float value) {
    // Each channel reads the same curve from another starting sector. Hue 0 puts red at sector 5,
    // which clamps to 0 and keeps the full value; green at 3 and blue at 1 clamp to 1 and lose the
    // saturated share, which makes red.
    const auto channel = [=](float sectorShift) {
        const float sector = std::fmod(sectorShift + (hue - std::floor(hue)) * 6, 6.0f);
        return value - value * saturation * engine::clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

} // namespace

// The seeded constructors delegate here first, so the heading is in the log before `InitWithSeed`
// appends to it.
PRNG::PRNG(bool log) : logsSeeds(log) {
    if (log) {
        const std::string now = text::formatDate(platform::clock().localNow());
        SystemHelper::writeStringToFile(seedLogPath(), "PRNG seeds for " + now + "\n-------------------\n");
    }
}

PRNG::PRNG(bool log, std::uint64_t seed) : PRNG(log) {
    InitWithSeed(seed);
}

// The hash is widened with its sign: a negative one seeds with all upper 32 bits set.
PRNG::PRNG(bool log, std::string_view seed) : PRNG(log, static_cast<std::int64_t>(hashOf(seed))) {}

std::int32_t PRNG::hashOf(std::string_view seed) {
    // Even and odd UTF-16 units feed separate hashes, both wrapping at 32 bits. The text ends at
    // its first NUL.
    std::array<std::uint32_t, 2> hashes = {5381, 5381};
    std::size_t position = 0;
    for (const char16_t unit : text::toUtf16(seed.substr(0, seed.find('\0')))) {
        std::uint32_t& hash = hashes[position++ % 2];
        hash = (hash * 33) ^ unit;
    }
    return static_cast<std::int32_t>(hashes[0] + hashes[1] * 0x5D588B65);
}

void PRNG::InitWithSeed(std::uint64_t seed) {
    if (logsSeeds) {
        SystemHelper::writeBytesToFile(seedLogPath(), std::to_string(seed) + '\n', /*append=*/true);
    }
    // xorshift64* fills the state. It would never leave zero.
    std::uint64_t x = seed == 0 ? 4 : seed;
    for (std::uint64_t& word : s) {
        x ^= x >> 12;
        x ^= x << 25;
        x ^= x >> 27;
        word = x * 0x2545F4914F6CDD1D;
    }
    // Without the rewind, the same seed would give other draws after a generator has been used.
    p = 0;
}

std::uint64_t PRNG::Next() {
    const std::uint64_t s0 = s[p];
    // The position moves before the write: the old word and its successor are mixed into the
    // successor's place. After word 15 comes word 0.
    p = (p + 1) % s.size();
    const std::uint64_t s1 = s[p] ^ (s[p] << 31);
    s[p] = s1 ^ s0 ^ (s1 >> 11) ^ (s0 >> 30);
    return s[p] * 0x106689D45497FDB5;
}

float PRNG::value() {
    return static_cast<float>(static_cast<double>(Next())) * 0x1p-64f;
}

int PRNG::Range(int min, int max) {
    // Subtracting in 64 bits keeps a wide range from overflowing `int`. For -2 to 3 the span is 5,
    // and a value of 0.5 gives 2.5, cut to 2, so the result is 0.
    const auto span = static_cast<float>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(value() * span));
}

engine::Vec3 PRNG::insideUnitSphere() {
    engine::Vec3 point(0);
    // Unseeded, every try would be the same corner of the cube.
    if (s == decltype(s){}) {
        return point;
    }
    // Points of the cube outside the sphere are thrown away, so the number of draws used varies,
    // in steps of three.
    do {
        point.x = 2 * value() - 1;
        point.y = 2 * value() - 1;
        point.z = 2 * value() - 1;
    } while (glm::dot(point, point) > 1);
    return point;
}

engine::Vec3 PRNG::onUnitSphere() {
    const engine::Vec3 point = insideUnitSphere();
    const float length = glm::length(point);
    // A point this near the centre has no dependable direction and gives the zero vector.
    return length > 0.00001f ? point / length : engine::Vec3(0);
}

engine::Color PRNG::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                             float valueMin, float valueMax, float alphaMin, float alphaMax) {
    // Separate statements fix the order of the draws, which C++ leaves open between the arguments
    // of one call.
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    const float brightness = Range(valueMin, valueMax);
    return colorFromHSV(hue, saturation, brightness).withAlpha(Range(alphaMin, alphaMax));
}
