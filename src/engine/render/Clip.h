#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace engine {

/// What drawing is cut to, in pixels of the screen: a box and, for a round mask, the ellipse that fills
/// `oval`.
struct Clip {
    Box box;
    std::optional<Box> oval;
};

} // namespace engine
