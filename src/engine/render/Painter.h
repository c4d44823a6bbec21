#pragma once

#include "engine/base/Signal.h"
#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

#include <span>

namespace engine {

class Atlas;
class Batch;

/// Pixels in the atlas. A reference to one is good until the frame has been drawn; ask again in each frame.
struct Picture;

/// One corner of a shape.
struct Vertex {
    /// In world space.
    Vec2 position{0};
    /// From (0, 0) at the picture's lower left to (1, 1) at its upper right.
    Vec2 uv{0};
    Color color;
};

/// What one frame took to draw.
struct DrawStats {
    int drawCalls = 0;
    /// A triangle counts as one.
    int quads = 0;
    /// Pictures put in the atlas since the frame before.
    int newPictures = 0;
    std::size_t textureBytes = 0;
};

/// Draws shapes in the order given, all in one batch. A display owns it and hands it to each `Renderer`.
class Painter {
public:
    /// Needs a current GL context for as long as it lives.
    Painter();
    ~Painter();

    // Pictures

    /// The art, sharp enough to be drawn `worldSize` large. Sizes near one another share a picture. In a
    /// frame that is gathering missing art, it may be a stand-in, which draws nothing.
    const Picture& picture(const Art& art, Vec2 worldSize);
    /// Plain white.
    const Picture& solid() const;

    /// The bitmap that was added under `key`; null if none was, or if it went unused and has been dropped.
    const Picture* findBitmap(std::uint64_t key);
    const Picture& addBitmap(std::uint64_t key, const Bitmap& bitmap);

    // Shapes. `box` is in the space that `placement` maps into the world.

    /// Stretches the art over `box`. Draws nothing for none.
    void drawArt(const Art& art, const Affine& placement, const Box& box, Color color = {});
    /// The same, but the art's borders keep their size, times `borderScale`, as far as they fit in `box`.
    void drawSliced(const Art& art, const Affine& placement, const Box& box, Color color = {},
                    float borderScale = 1);
    void fill(const Affine& placement, const Box& box, Color color);
    /// Stretches `part` of the picture, in the terms of `Vertex::uv`, over `box`.
    void draw(const Picture& picture, const Affine& placement, const Box& box, Color color = {},
              const Box& part = {Vec2(0), Vec2(1)});
    /// A triangle, a quad, or a fan of triangles round the first corner.
    void draw(const Picture& picture, std::span<const Vertex> corners);

    // State

    const Shading& shading() const { return currentShading; }
    void setShading(const Shading& shading) { currentShading = shading; }

    /// Keeps drawing inside a world box, and inside those pushed before it, until `popClip`; with `oval`,
    /// also inside the ellipse that fills that world box.
    void pushClip(const Box& world, const std::optional<Box>& oval = std::nullopt);
    void popClip();

    /// Pixels to a world unit.
    float pixelsPerUnit() const { return currentView.zoom.y; }
    /// The nearest world point that lies on a corner of a pixel.
    Vec2 snapToPixel(Vec2 world) const;
    const View& view() const { return currentView; }
    /// The layers that the camera shows, for a renderer that draws other objects. All, on a screen canvas.
    LayerMask layers() const { return currentLayers; }

    // For the display and the stage

    /// Draws a frame by `drawAll` on the bound framebuffer, of which the screen takes `area`. When it meets
    /// art larger than an icon that has no picture yet, the rest of it only gathers what else is missing;
    /// that art is then rasterised on all cores, and `drawAll` runs once more on a fresh frame.
    DrawStats drawFrame(const Box& area, const Action& drawAll);
    /// Also resets the shading and the clipping.
    void setView(const View& view, LayerMask layers);
    void clear(Color color);

private:
    void startDrawing(const Box& area);
    const Picture& pictureAtScale(const Art& art, Vec2 worldUnitsPerArtUnit);
    bool hides(Color color) const;
    /// The picture of the shading's mask, when there is one on the shape's texture.
    const Picture* maskFor(const Picture& shape, std::span<const Vertex> corners);

    std::unique_ptr<Batch> batch;
    std::unique_ptr<Atlas> atlas;
    View currentView;
    LayerMask currentLayers;
    Shading currentShading;
    /// In pixels; the first is the screen.
    std::vector<Clip> clips;
};

} // namespace engine
