#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// A size or a place in whole pixels.
using Pixels = glm::ivec2;

/// Pixels as cairo's ARGB32 has them: 0xAARRGGBB with premultiplied alpha, top row first, no gaps between
/// rows.
struct Bitmap {
    Bitmap() = default;
    /// All clear.
    explicit Bitmap(Pixels size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    Pixels size{0};
    std::vector<std::uint32_t> pixels;
};

} // namespace engine
