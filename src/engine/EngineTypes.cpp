#include "engine/EngineTypes.h"

#include "engine/scene/Rect.h"

namespace engine {

void registerEngineTypes() {
    // Scene
    registerType<Rect>();

    // Drawing

    // Text

    // Interface

    // Animation and particles

    // Sound

    // Contacts
}

} // namespace engine
