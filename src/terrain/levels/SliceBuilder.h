#pragma once

#include "terrain/grid/TerrainSlice.h"

/// Holds a row template for each look of row. The field itself makes all its rows from one template.
class SliceBuilder : public engine::Component {
public:
    static void describe(engine::Type<SliceBuilder>& type) {
        type.field("roadTemplate", &SliceBuilder::roadTemplate);
        type.field("waterTemplate", &SliceBuilder::waterTemplate);
        type.field("simpleTemplate", &SliceBuilder::simpleTemplate);
    }

    engine::Ref<TerrainSlice> roadTemplate;
    engine::Ref<TerrainSlice> waterTemplate;
    engine::Ref<TerrainSlice> simpleTemplate;
};
