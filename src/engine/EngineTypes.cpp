/*
 * Hands the engine's own components and assets to registerType, so that templates can use them by
 * name. Engine's constructor calls it before adding the content folders, while Engine::reset does
 * not repeat it. A second engine in the same process runs it again, so a registration must bear
 * being made twice.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/contacts/Body.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorImage.h"
#include "engine/scene/Rect.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Toggle.h"

namespace engine {

void registerEngineTypes() {
    // Scene
    registerType<Rect>();

    // Drawing
    registerType<Camera>();
    registerType<Material>();
    registerType<VectorImage>();

    // Text
    registerType<Font>();
    registerType<Outline>();
    registerType<Label>();
    registerType<TextField>();

    // Interface
    registerType<Canvas>();
    registerType<CanvasGroup>();
    registerType<Image>();
    registerType<Mask>();
    registerType<Row>();
    registerType<Column>();
    registerType<Grid>();
    registerType<LayoutItem>();
    registerType<FitContent>();
    registerType<Button>();
    registerType<Toggle>();
    registerType<Slider>();
    registerType<ScrollView>();

    // Animation and particles
    registerType<AnimationClip>();
    // AnimationState and Transition are likewise reached through the Animator's State and Go
    // elements.
    registerType<Animator>();
    registerType<ParticleSystem>();
    registerType<StateMachine>();
    registerType<Trail>();

    // Sound
    registerType<AudioListener>();
    registerType<AudioMix>();
    registerType<AudioSource>();

    // Contacts
    registerType<Body>();
    registerType<CircleCollider>();
}

} // namespace engine
