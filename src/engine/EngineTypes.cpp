#include "engine/EngineTypes.h"

#include "engine/scene/Rect.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void registerEngineTypes() {
    // Scene
    registerType<Rect>();

    // Drawing

    // Text

    // Interface
    registerType<CanvasGroup>();

    // Animation and particles

    // Sound

    // Contacts
}

} // namespace engine
