/*
 * Draws the stage into a texture through a framebuffer and reads the result back as a bitmap, a
 * single pixel or a PNG file. `resize` builds the texture and framebuffer, and the constructor
 * calls it, so both exist before any drawing or reading. The reads use the framebuffer that is
 * bound in GL at that moment.
 */
#include "engine/render/OffscreenDisplay.h"

#include <GLES2/gl2.h>
#include <cairo.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

std::uint32_t toRgb(const Rgba& pixel) {
    return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

} // namespace

OffscreenDisplay::OffscreenDisplay(Pixels size) : Display(GlWindow::Kind::Offscreen, "", Pixels(1)) {
    resize(size);
}

void OffscreenDisplay::resize(Pixels size) {
    // The check comes first, so a refused size leaves the old surface in place.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Texture::largestSide()) {
        throw std::runtime_error(fmt::format("cannot draw at {} by {} pixels", size.x, size.y));
    }
    // The framebuffer is built on the texture, so it goes before `emplace` destroys the old one.
    framebuffer.reset();
    framebuffer.emplace(surface.emplace(size));
    fitScreenTo(size);
}

void OffscreenDisplay::draw() {
    drawStage();
    glFinish();
}

Bitmap OffscreenDisplay::readPixels() const {
    Bitmap bitmap(surface->size());
    std::vector<Rgba> rgba(bitmap.pixels.size());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    auto next = rgba.begin();
    // GL hands over the bottom row first. In a bitmap 3 high, that row goes to y = 2, which puts
    // the top at y = 0.
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // The alpha that was read is dropped, and the pixel becomes opaque.
            bitmap.at(x, y) = 0xFF000000 | toRgb(*next++);
        }
    }
    return bitmap;
}

std::uint32_t OffscreenDisplay::pixel(int x, int y) const {
    Rgba rgba{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return toRgb(rgba);
}

void OffscreenDisplay::savePng(const std::string& path) const {
    Bitmap bitmap = readPixels();
    // Cairo borrows the pixels without copying them, so `bitmap` must outlive `image`.
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> image(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                            CAIRO_FORMAT_RGB24, bitmap.size.x, bitmap.size.y,
                                            bitmap.size.x * 4),
        cairo_surface_destroy);
    // A surface that cairo failed to create reports its error here too.
    if (cairo_surface_write_to_png(image.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write {}", path));
    }
}

} // namespace engine
