#pragma once

#include "engine/render/Art.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows a piece of art in the world, with its pivot at the object's origin.
class VectorImage : public Renderer {
public:
    static void describe(Type<VectorImage>& type);

    const Art& art() const { return shownArt; }
    void setArt(const Art& art) { shownArt = art; }

    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void setAlpha(float alpha) { tint.a = alpha; }

    /// Mirrors the art about its pivot.
    void setFlipX(bool flip) { flipX = flip; }

    Box bounds() const override;

protected:
    void draw(Painter& painter) override;

private:
    Affine placement() const;

    Art shownArt;
    Color tint;
    bool flipX = false;
    bool flipY = false;
};

} // namespace engine
