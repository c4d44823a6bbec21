#include "engine/EngineTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/contacts/Body.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorImage.h"
#include "engine/scene/Rect.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void registerEngineTypes() {
    // Scene
    registerType<Rect>();

    // Drawing
    registerType<Camera>();
    registerType<Material>();
    registerType<VectorImage>();

    // Text

    // Interface
    registerType<CanvasGroup>();

    // Animation and particles

    // Sound
    registerType<AudioListener>();
    registerType<AudioMix>();
    registerType<AudioSource>();

    // Contacts
    registerType<Body>();
    registerType<CircleCollider>();
}

} // namespace engine
