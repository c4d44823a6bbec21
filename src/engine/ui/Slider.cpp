/*
 * Turns a pointer position or a given number into a value within the range, then fits the fill and
 * the handle to it. Both ways end in `setValueQuietly`; `setValue` adds the event if the stored
 * value changed.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

void Slider::describe(Type<Slider>& type) {
    type.base<Selectable>();
    type.field("value", &Slider::current);
    type.field("min", &Slider::lowest);
    type.field("max", &Slider::highest);
    type.field("wholeNumbers", &Slider::wholeNumbers);
    type.field("fill", &Slider::fill);
    type.field("handle", &Slider::handle);
    type.field("onChange", &Slider::onChange);
    type.method("setValue", &Slider::setValue);
}

void Slider::setValue(float value) {
    const float before = current;
    setValueQuietly(value);
    if (current != before) {
        onChange.invoke(current);
    }
}

void Slider::setValueQuietly(float value) {
    // Rounds before limiting, so an end that is not whole still holds: in a range of 0 to 2.5, 2.7
    // rounds to 3 and becomes 2.5.
    current = std::max(lowest, std::min(wholeNumbers ? std::round(value) : value, highest));
    if (fill) {
        fill->setAnchorMin({0, fill->anchorMin().y});
        fill->setAnchorMax({fraction(), fill->anchorMax().y});
    }
    if (handle) {
        handle->setAnchorMin({fraction(), handle->anchorMin().y});
        handle->setAnchorMax({fraction(), handle->anchorMax().y});
    }
}

void Slider::setRange(float minValue, float maxValue) {
    lowest = minValue;
    highest = maxValue;
    setValue(current);
}

void Slider::followPointer(const PointerEvent& event) {
    const Object* track = handle ? handle->object().parent() : &object();
    if (acceptsInput() && track && track->rect()) {
        const Box box = track->rect()->box();
        const float x = screenToLocal(*track, event.position).x;
        // On a track from -100 to 100, x = 50 lies at 0.75, which gives 7.5 in a range of 0 to 10.
        setValue(engine::mix(lowest, highest, inverseLerp(box.min.x, box.max.x, x)));
    }
}

} // namespace engine
