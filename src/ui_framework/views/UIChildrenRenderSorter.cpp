/*
 * On each frame while switched on, gives the direct children one scale worked out from the
 * object's own, then renumbers the renderers found in its tree.
 */
#include "ui_framework/views/UIChildrenRenderSorter.h"

#include "engine/ui/Canvas.h"

namespace Corvane::Pulsira {

void UIChildrenRenderSorter::describe(engine::Type<UIChildrenRenderSorter>& type) {
    type.field("startingIndex", &UIChildrenRenderSorter::startingIndex);
    type.field("sortingLayerName", &UIChildrenRenderSorter::sortingLayer);
    type.field("workInPlayMode", &UIChildrenRenderSorter::workInPlayMode);
    type.method("SetSortingName", &UIChildrenRenderSorter::SetSortingName);
}

void UIChildrenRenderSorter::onFrame() {
    if (!workInPlayMode) {
        return;
    }
    // The distance from 1 is added to 1, so 0.8 and 1.2 on an axis both give the children 1.2.
    const engine::Vec3 childScale = 1.0f + glm::abs(object().localScale() - 1.0f);
    for (const auto& child : object().children()) {
        child->setLocalScale(childScale);
    }
    // Canvases and other renderers count apart from the same start: from 10, a canvas, another
    // renderer and a canvas get 10, 10 and 11.
    int nextCanvas = startingIndex;
    int nextOther = startingIndex;
    for (engine::Renderer* renderer : object().findAllInChildren<engine::Renderer>()) {
        renderer->setSortingLayer(sortingLayer);
        renderer->setSortingOrder(dynamic_cast<engine::Canvas*>(renderer) ? nextCanvas++ : nextOther++);
    }
}

} // namespace Corvane::Pulsira
