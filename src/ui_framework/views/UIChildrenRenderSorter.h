#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Corvane::Pulsira {

/// Keeps all that is drawn on and below its object in one sorting layer, in tree order.
class UIChildrenRenderSorter : public engine::Component {
public:
    static void describe(engine::Type<UIChildrenRenderSorter>& type);

    /// Throws for a layer that does not exist.
    void SetSortingName(std::string_view name) { sortingLayer = engine::SortingLayer::parse(name); }

private:
    void onFrame() override;

    int startingIndex = 0;
    engine::SortingLayer sortingLayer;
    /// It does nothing until this is set.
    bool workInPlayMode = false;
};

} // namespace Corvane::Pulsira
