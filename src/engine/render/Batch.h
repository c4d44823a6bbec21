#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Clip.h"
#include "engine/render/Texture.h"

#include <array>
#include <map>
#include <string>

namespace engine {

/// Gathers quads and hands them to GL in as few calls as their textures allow.
class Batch {
public:
    using Bytes = std::array<std::uint8_t, 4>;

    struct Corner {
        /// In pixels of the screen.
        Vec2 position{0};
        Vec2 uv{0};
        /// Premultiplied. With alpha 0 the colour is added to what lies behind.
        Bytes multiply{};
        /// Added where the texture is opaque; the fourth byte says how grey the texture is made.
        Bytes add{};
        /// Where on the same texture the mask is read, whose opacity the corner's is multiplied by; negative
        /// for none.
        Vec2 mask{-1};
    };
    /// A triangle repeats its last corner.
    using Quad = std::array<Corner, 4>;

    Batch();

    /// Blacks out the bound framebuffer and starts drawing into `area` of it.
    void begin(const Box& area);
    void clear(Color color);
    void add(const Texture& texture, const Quad& quad);
    /// Cuts the quad to `clip` by itself, since GL's scissor or a stencil would cost a draw call for each
    /// mask.
    void addClipped(const Texture& texture, const Quad& quad, const Clip& clip);
    void flush();
    /// Drops the quads that have not been handed to GL yet.
    void discard();

    int drawCalls() const { return callCount; }
    int quadsDrawn() const { return quadCount; }

private:
    /// A linked pair of shaders.
    class Program {
    public:
        explicit Program(bool withEffects);
        ~Program();
        Program(const Program&) = delete;
        Program& operator=(const Program&) = delete;

        void use(Vec2 screenSize) const;

    private:
        unsigned id = 0;
        int pixelSizeLocation = -1;
        /// Where each of the `ShaderGlobals` goes, -1 for those the shaders do not declare.
        mutable std::map<std::string, int, std::less<>> globalLocations;
    };

    void addClippedTriangle(const Texture& texture, const std::array<Corner, 3>& triangle, const Clip& clip);

    // Software GL pays for every instruction at every pixel, so a batch without grey or flash skips them.
    Program plain{false};
    Program effects{true};
    bool needsEffects = false;

    std::vector<Quad> quads;
    std::vector<std::uint16_t> indices;
    const Texture* currentTexture = nullptr;
    Vec2 screenSize{1};
    int callCount = 0;
    int quadCount = 0;
};

} // namespace engine
