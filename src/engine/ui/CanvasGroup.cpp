/*
 * Publishes a group's opacity and switches by name; `alpha` names the stored value itself, while
 * `setAlpha` goes through the clamp to 0 to 1.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.field("alpha", &CanvasGroup::opacity);
    type.field("interactable", &CanvasGroup::interactable);
    type.field("blocksHits", &CanvasGroup::blocking);
    type.method("setAlpha", &CanvasGroup::setAlpha);
    type.method("setInteractable", &CanvasGroup::setInteractable);
    type.method("setBlocksHits", &CanvasGroup::setBlocksHits);
}

} // namespace engine
