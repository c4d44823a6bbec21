/*
 * Ties GL textures and framebuffers to the lifetime of C++ objects, which need the GL context
 * current from constructor to destructor. A texture starts with undefined pixels and is filled
 * piece by piece, from bitmaps or from the bound framebuffer, and each write leaves it bound.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace engine {

Texture::Texture(Pixels size) : extent(size) {
    glGenTextures(1, &id);
    bind();
    // GL's default minifying filter expects mipmaps, and with none made the texture would sample
    // as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

int Texture::largestSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, id);
}

void Texture::writeFramed(Pixels corner, const Bitmap& bitmap) {
    // A 3x2 bitmap fills 5x4 pixels: columns 0 and 1 both read source column 0, and columns 3 and
    // 4 both read column 2. A bitmap without pixels skips the loop and uploads transparent zeros.
    const Pixels size = bitmap.size + 2;
    std::vector<std::array<std::uint8_t, 4>> rgba(static_cast<std::size_t>(size.x) * size.y);
    auto next = rgba.begin();
    for (int y = 0; y < size.y && !bitmap.pixels.empty(); ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.size.y - 1);
        for (int x = 0; x < size.x; ++x) {
            const std::uint32_t argb = bitmap.at(std::clamp(x - 1, 0, bitmap.size.x - 1), row);
            // Shifts give GL its byte order on any machine: 0x80402010 becomes 40, 20, 10, 80.
            const auto byte = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            *next++ = {byte(16), byte(8), byte(0), byte(24)};
        }
    }
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());
}

void Texture::copyFromFramebuffer(Pixels from, Pixels to, Pixels size) {
    bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, size.x, size.y);
}

// Framebuffers may nest, but must end in reverse order, as each puts back the binding it found.
Framebuffer::Framebuffer(const Texture& target) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id, 0);
}

Framebuffer::~Framebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &id);
}

} // namespace engine
