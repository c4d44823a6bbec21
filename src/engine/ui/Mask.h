#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Hides, from the eye and from the pointer, whatever of its object's children lies outside its rectangle.
class Mask : public Component {};

} // namespace engine
