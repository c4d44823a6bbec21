#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

/// Draws the graphics and renderers on and below its object, in tree order.
///
/// A screen canvas sizes its own rectangle to the screen and is drawn after the cameras. Left at the origin,
/// its world units are canvas units from the middle of the screen. A world canvas is drawn by the cameras,
/// among the other renderers, and takes no input. A canvas inside another lifts its part of the tree out of
/// the tree order and out of any mask, to its own sorting layer and order.
class Canvas final : public Renderer {
public:
    enum class Space { Screen, World };
    static void describe(Type<Canvas>& type);
    Canvas();

    /// The outermost canvas on or above `object`, or null.
    static const Canvas* rootOf(const Object& object);
    const Canvas& root() const { return *rootOf(object()); }
    bool isOnScreen() const { return root().space == Space::Screen; }
    /// False when this canvas or one round it is disabled or inactive.
    bool isShown() const;
    LayerMask layers() const { return root().shownLayers; }

    /// A screen canvas is as wide as the reference at `match` 0, and as high at 1.
    void setScaling(Vec2 referenceSize, float match);
    void fitToScreen();

    bool takesHits() const { return hitTesting; }
    void setTakesHits(bool take) { hitTesting = take; }

    Box bounds() const override;
    std::optional<Box> screenView() const override;
    bool drawsSubtree() const override { return true; }

private:
    void onCreate() override;
    void onEnable() override { fitToScreen(); }
    void draw(Painter& painter) override;

    Space space = Space::Screen;
    Vec2 reference{2048};
    float heightMatch = 1;
    LayerMask shownLayers = LayerMask::all();
    bool hitTesting = true;
};

/// Fits and lays out every canvas at once. The engine does so late in each frame.
void layOutCanvases();

/// The screen canvases that are shown, from the back to the front. Good until the next call.
const std::vector<const Canvas*>& screenCanvases();

/// How the world of `object` lies on the screen: through its screen canvas, or else the main camera.
View viewOf(const Object& object);

/// Where the object's origin is, in pixels.
Vec2 screenPointOf(const Object& object);
/// The pixels that the object's rectangle covers.
Box screenBoundsOf(const Object& object);
Vec2 screenToLocal(const Object& object, Vec2 screenPoint);

/// The world position at which `mover` would appear over `target`. Either may be on a canvas or in the field.
Vec3 positionOver(const Object& mover, const Object& target);

} // namespace engine
