#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Knows every camera and renderer, and draws a frame from them.
class Stage {
public:
    void add(Camera& camera);
    void add(Renderer& renderer);

    /// In the order they were made; some may be inactive or gone.
    const std::vector<Ref<Camera>>& cameras() const { return allCameras; }
    bool isInView(const Renderer& renderer) const;

    /// Draws what each camera sees, and then the screen canvases.
    void draw(Painter& painter);

private:
    struct Item {
        Renderer* renderer;
        SortingLayer layer;
        int order;
        float z;
        std::size_t age;
        Box bounds;
        std::optional<Box> screenView;
    };

    void gatherCameras();
    void gatherItems();
    bool isDrawnByCanvas(const Renderer& renderer) const;
    void drawThrough(const Camera& camera, Painter& painter) const;
    static void drawItem(const Item& item, const View& view, LayerMask layers, Painter& painter);

    std::vector<Ref<Camera>> allCameras;
    std::vector<Ref<Renderer>> allRenderers;

    // Filled afresh for each frame, and kept only for their memory.
    std::vector<const Camera*> runningCameras;
    std::vector<const Object*> canvases;
    std::vector<Item> items;
};

} // namespace engine
