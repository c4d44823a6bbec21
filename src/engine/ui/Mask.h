#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Hides, from the eye and from the pointer, whatever of its object's children lies outside its rectangle,
/// or, when round, outside the ellipse that fills it. Inside a round mask, a round mask further in cuts by
/// its own ellipse alone, and both rectangles still cut.
class Mask : public Component {
public:
    static void describe(Type<Mask>& type);

    bool isRound() const { return round; }

private:
    bool round = false;
};

} // namespace engine
