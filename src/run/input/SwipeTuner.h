#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class TextField;
} // namespace engine
class DragInputCollector;

/// The development overlay that edits a `DragInputCollector`'s numbers and draws its pie under the finger.
class SwipeTuner : public engine::Component {
public:
    static void describe(engine::Type<SwipeTuner>& type);

    void tune(DragInputCollector& target);

private:
    void onLateFrame() override;

    /// Takes over each field that holds a number within its range, and shows the values then in force.
    void apply();
    void showValues();
    void DrawPieChart();

    engine::Ref<engine::TextField> debugSwipeField;
    engine::Ref<engine::TextField> debugCheckOutField;
    engine::Ref<engine::TextField> debugAngleField;
    /// These two have an entry for each of the collector's slices.
    std::vector<engine::Ref<engine::TextField>> sliceFields;
    std::vector<engine::Ref<engine::Image>> pieSlices;
    engine::Ref<engine::Object> anglesParent;
    engine::Ref<engine::Object> virtualPointer;

    engine::Ref<DragInputCollector> collector;
};
