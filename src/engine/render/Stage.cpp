/*
 * Rebuilds two sorted lists for each frame, the running cameras and the items to paint, and `draw`
 * must gather both before it paints. Items without a screen view are painted once for each camera
 * that sees them. Those with one follow after all cameras, so they lie on top. Items hold raw
 * pointers and copied bounds, so they serve that one frame only.
 */
#include "engine/render/Stage.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

#include <tuple>

namespace engine {
namespace {

/// Drops the dead before the list would grow, which keeps it short also in a game that never draws.
template <class T>
void append(std::vector<Ref<T>>& list, T& component) {
    // A full list of 8 with 3 dead shrinks to 5 and gets room for 10, so at least 5 more must come
    // before the next sweep.
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
        list.reserve(list.size() * 2);
    }
    list.emplace_back(component);
}

bool isRunning(const Component* component) {
    return component && component->isActiveAndEnabled();
}

} // namespace

void Stage::add(Camera& camera) {
    append(allCameras, camera);
}

void Stage::add(Renderer& renderer) {
    append(allRenderers, renderer);
}

// The nearest object upwards, the renderer's own included, whose renderer has a screen view
// decides alone. Failing that, the full camera list is asked, as `runningCameras` is only as fresh
// as the last `draw`.
bool Stage::isInView(const Renderer& renderer) const {
    const Box bounds = renderer.bounds();
    for (const Object* above = &renderer.object(); above; above = above->parent()) {
        const auto* canvas = above->get<Renderer>();
        if (const std::optional<Box> view = canvas ? canvas->screenView() : std::nullopt) {
            return view->overlaps(bounds);
        }
    }
    return std::ranges::any_of(allCameras, [&](const Camera* camera) {
        return isRunning(camera) && camera->layers().contains(renderer.object().layer()) &&
               camera->view().bounds().overlaps(bounds);
    });
}

void Stage::draw(Painter& painter) {
    gatherCameras();
    gatherItems();
    for (const Camera* camera : runningCameras) {
        drawThrough(*camera, painter);
    }
    for (const Item& item : items) {
        // An empty view is skipped because `View::of` divides by its size.
        if (item.screenView && !item.screenView->isEmpty()) {
            drawItem(item, View::of(*item.screenView, screen::size()), LayerMask::all(), painter);
        }
    }
}

void Stage::gatherCameras() {
    runningCameras.clear();
    for (const Camera* camera : allCameras) {
        if (isRunning(camera)) {
            // Placing after equals lets cameras of the same depth draw in the order they were
            // added.
            const auto place = std::ranges::upper_bound(runningCameras, camera->depth(), {}, &Camera::depth);
            runningCameras.insert(place, camera);
        }
    }
}

void Stage::gatherItems() {
    canvases.clear();
    items.clear();
    // This pass has to end before the next begins, since a child may stand in the list ahead of
    // its canvas.
    for (Renderer* renderer : allRenderers) {
        if (renderer && renderer->object().isActive() && renderer->drawsSubtree()) {
            canvases.push_back(&renderer->object());
        }
    }
    for (Renderer* renderer : allRenderers) {
        if (isRunning(renderer) && !isDrawnByCanvas(*renderer)) {
            items.push_back({renderer, renderer->sortingLayer(), renderer->sortingOrder(),
                             renderer->object().position().z, items.size(), renderer->bounds(),
                             renderer->screenView()});
        }
    }
    // A NaN would break the ordering that the sort relies on.
    std::erase_if(items, [](const Item& item) { return std::isnan(item.z); });
    // With layer and order equal, z 5 and z 2 give the keys -5 and -2, so z 5 is painted first and
    // z 2 covers it. Age settles the ties, as this sort is not stable.
    std::ranges::sort(items, {},
                      [](const Item& item) { return std::tuple(item.layer, item.order, -item.z, item.age); });
}

bool Stage::isDrawnByCanvas(const Renderer& renderer) const {
    if (renderer.drawsSubtree()) {
        return false;
    }
    // The walk begins at the renderer's own object, so a renderer that shares its object with a
    // canvas is left to that canvas.
    for (const Object* above = &renderer.object(); above; above = above->parent()) {
        if (std::ranges::find(canvases, above) != canvases.end()) {
            return true;
        }
    }
    return false;
}

void Stage::drawThrough(const Camera& camera, Painter& painter) const {
    if (camera.clearColor()) {
        painter.clear(*camera.clearColor());
    }
    const View view = camera.view();
    const Box inView = view.bounds();
    for (const Item& item : items) {
        if (!item.screenView && inView.overlaps(item.bounds) &&
            camera.layers().contains(item.renderer->object().layer())) {
            drawItem(item, view, camera.layers(), painter);
        }
    }
}

void Stage::drawItem(const Item& item, const View& view, LayerMask layers, Painter& painter) {
    painter.setView(view, layers);
    log::exceptionsOf("drawing", [&] { item.renderer->paint(painter); });
}

} // namespace engine
