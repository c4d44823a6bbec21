#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// A GL texture with premultiplied alpha.
class Texture {
public:
    explicit Texture(Pixels size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Pixels size() const { return extent; }
    std::size_t bytes() const { return static_cast<std::size_t>(extent.x) * extent.y * 4; }
    static int largestSide();

    void bind() const;

    /// Writes the bitmap from `corner` on, inside a one-pixel frame that repeats its edge. Filtering then
    /// never mixes in a neighbour, nor fades an opaque edge.
    void writeFramed(Pixels corner, const Bitmap& bitmap);
    /// Copies pixels of the bound framebuffer.
    void copyFromFramebuffer(Pixels from, Pixels to, Pixels size);

private:
    friend class Framebuffer;

    Pixels extent;
    unsigned id = 0;
};

/// Makes a texture what GL draws into and reads from, for as long as this lives.
class Framebuffer {
public:
    explicit Framebuffer(const Texture& target);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

private:
    unsigned id = 0;
    int previous = 0;
};

} // namespace engine
