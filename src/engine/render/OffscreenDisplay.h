#pragma once

#include "engine/render/Display.h"
#include "engine/render/Texture.h"

namespace engine {

/// Draws into memory, with real GL but no window: for tests, screenshots and benchmarks.
class OffscreenDisplay final : public Display {
public:
    /// Stands for a window of that size, pillarbox and all. Throws `std::runtime_error` when there is no GL.
    explicit OffscreenDisplay(Pixels size = {540, 960});

    void resize(Pixels size);

    /// Draws a frame and waits until it is finished.
    void draw();

    /// The last frame drawn.
    Bitmap readPixels() const;
    /// One pixel of it as 0xRRGGBB, counted from the lower left corner.
    std::uint32_t pixel(int x, int y) const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void savePng(const std::string& path) const;

private:
    std::optional<Texture> surface;
    std::optional<Framebuffer> framebuffer;
};

} // namespace engine
