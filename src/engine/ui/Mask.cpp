/*
 * Registers the flag that chooses between rectangular and elliptical cutting.
 */
#include "engine/ui/Mask.h"

namespace engine {

void Mask::describe(Type<Mask>& type) {
    type.field("round", &Mask::round);
}

} // namespace engine
