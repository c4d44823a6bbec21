/*
 * Shows a collector's swipe settings in text fields, writes accepted edits straight back to it,
 * and moves two markers along with its latest touch. `tune` must accept a collector first; until
 * then `apply` and `onLateFrame` do nothing. After each `apply` the fields are filled again from
 * the collector, so a refused entry gives way to the value in force.
 */
#include "run/input/SwipeTuner.h"

#include "core/text/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "run/input/DragInputCollector.h"

namespace {

// Both limits count as inside. Text that is no number, or a number beyond them, leaves `value` as
// it was.
void takeWithin(const engine::TextField& field, float min, float max, float& value) {
    if (const std::optional<float> typed = text::toFloat(field.text());
        typed && *typed >= min && *typed <= max) {
        value = *typed;
    }
}

void placeAt(engine::Object& marker, engine::Vec2 screenFraction) {
    const engine::Vec2 point =
        engine::screenToLocal(*marker.parent(), screenFraction * engine::screen::size());
    marker.setLocalPosition({point, 0});
}

} // namespace

void SwipeTuner::describe(engine::Type<SwipeTuner>& type) {
    type.field("debugSwipeField", &SwipeTuner::debugSwipeField);
    type.field("debugCheckOutField", &SwipeTuner::debugCheckOutField);
    type.field("debugAngleField", &SwipeTuner::debugAngleField);
    type.field("sliceFields", &SwipeTuner::sliceFields);
    type.field("pieSlices", &SwipeTuner::pieSlices);
    type.field("anglesParent", &SwipeTuner::anglesParent);
    type.field("virtualPointer", &SwipeTuner::virtualPointer);
    type.method("apply", &SwipeTuner::apply);
}

void SwipeTuner::tune(DragInputCollector& target) {
    const std::size_t slices = target.anglesOnScreen.size();
    // The counts must match because `showValues` and `DrawPieChart` index the collector's slices
    // by the position of a field or picture.
    if (!debugSwipeField || !debugCheckOutField || !debugAngleField || sliceFields.size() != slices ||
        pieSlices.size() != slices) {
        engine::log::error("Could not find one of the input controller fields.");
        return;
    }
    collector = target;
    showValues();
}

void SwipeTuner::onLateFrame() {
    if (collector) {
        placeAt(*anglesParent, collector->gestureStart());
        placeAt(*virtualPointer, collector->gestureEnd());
    }
}

void SwipeTuner::apply() {
    if (!collector) {
        return;
    }
    // Lets through every finite angle, negative ones too, since the collector folds it into one
    // turn when it tests a slice.
    constexpr float any = std::numeric_limits<float>::max();
    takeWithin(*debugSwipeField, 0, 1, collector->swipeThreshold);
    takeWithin(*debugCheckOutField, 0, 1, collector->checkOutMargin);
    takeWithin(*debugAngleField, -any, any, collector->swipeAngle);

    // Edits go to a copy, since the slices are only valid together. If 70, 110, 70 and 110 fill
    // the circle and the first becomes 80, the total is 370 and all the slice edits are dropped,
    // while the three values above stay changed.
    auto slices = collector->anglesOnScreen;
    float total = 0;
    for (std::size_t index = 0; index < slices.size(); ++index) {
        takeWithin(*sliceFields[index], 0, 360, slices[index].angle);
        total += slices[index].angle;
    }
    if (total <= 360) {
        collector->anglesOnScreen = slices;
    }
    showValues();
}

void SwipeTuner::showValues() {
    debugSwipeField->setTextQuietly(text::general(collector->swipeThreshold));
    debugCheckOutField->setTextQuietly(text::general(collector->checkOutMargin));
    debugAngleField->setTextQuietly(text::fixed(collector->swipeAngle, 2));
    for (std::size_t index = 0; index < sliceFields.size(); ++index) {
        sliceFields[index]->setTextQuietly(text::fixed(collector->anglesOnScreen[index].angle, 2));
    }
    DrawPieChart();
}

void SwipeTuner::DrawPieChart() {
    // Lays the slices end to end as `sideOfSwipe` does, so the picture matches the test. A slice
    // of 90 fills 90 / 360 = 0.25 of its image.
    float rotation = collector->swipeAngle;
    for (std::size_t index = 0; index < pieSlices.size(); ++index) {
        const float angle = collector->anglesOnScreen[index].angle;
        pieSlices[index]->object().setLocalAngle(rotation);
        pieSlices[index]->setFillAmount(angle / 360);
        rotation += angle;
    }
}
