#pragma once

#include "engine/scene/Rect.h"
#include "engine/types/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A number that the player drags from left to right. With `enabled` off it is a plain bar.
class Slider final : public Selectable, public DragHandler {
public:
    static void describe(Type<Slider>& type);

    /// Carries the new value as a `float`.
    Event onChange;

    float value() const { return current; }
    void setValue(float value);
    void setValueQuietly(float value);

    float minValue() const { return lowest; }
    float maxValue() const { return highest; }
    void setRange(float minValue, float maxValue);
    /// The value's place in the range, from 0 to 1.
    float fraction() const { return inverseLerp(lowest, highest, current); }

private:
    void onCreate() override { setValueQuietly(current); }
    void onPointerDown(const PointerEvent& event) override { followPointer(event); }
    void onDrag(const PointerEvent& event) override { followPointer(event); }
    void followPointer(const PointerEvent& event);

    float current = 0;
    float lowest = 0;
    float highest = 1;
    bool wholeNumbers = false;
    /// Reaches from the left of its parent to the value.
    Ref<Rect> fill;
    /// Travels the width of its parent.
    Ref<Rect> handle;
};

} // namespace engine
