#include "presentation/PresentationTypes.h"

#include "presentation/animator/AnimatorTypes.h"
#include "presentation/localization/ForcePresetARText.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/Localizers.h"
#include "presentation/sound/AudioClipsArray.h"
#include "presentation/sound/PersistentListener.h"
#include "presentation/sound/SoundBank.h"
#include "presentation/sound/SoundBooter.h"
#include "presentation/sound/SoundEventPlayerParticleEmit.h"
#include "presentation/sound/SoundLibrary.h"
#include "presentation/sound/SoundOnClick.h"
#include "presentation/text/AutoTypeWriter.h"
#include "presentation/text/MirrorTextForShadows.h"
#include "presentation/text/SliderToTextMesh.h"
#include "presentation/text/TextAutoSizeOptimizer.h"

void registerPresentationTypes() {
    registerAnimatorTypes();

    engine::registerType<AnimationPlaySound>();
    engine::registerType<AudioClipsArray>();
    engine::registerType<AudioSourceController>();
    engine::registerType<MusicEventPlayer>();
    engine::registerType<PersistentListener>();
    engine::registerType<SoundBank>();
    engine::registerType<SoundBooter>();
    engine::registerType<SoundController>();
    engine::registerType<SoundControllerParent>();
    engine::registerType<SoundEventPlayer>();
    engine::registerType<SoundEventPlayerParticleEmit>();
    engine::registerType<SoundEventPlayerTerrainSlice>();
    engine::registerType<SoundLibrary>();
    engine::registerType<SoundOnClick>();
    engine::registerType<SoundOnClickButton>();
    engine::registerType<SoundOnClickUIDefault>();
    engine::registerType<SoundOnEvent>();

    engine::registerType<ForcePresetARText>();
    engine::registerType<LocalizationBooter>();
    engine::registerType<LocalizedSpriteResource>();
    engine::registerType<LocalizedTextContainer>();
    engine::registerType<SimpleGameObjectLocalizer>();
    engine::registerType<SimpleLocalizedGameObject>();
    engine::registerType<SimpleSpriteLocalizer>();

    engine::registerType<AutoTypeWriter>();
    engine::registerType<MirrorTextForShadows>();
    engine::registerType<SliderToTextMesh>();
    engine::registerType<TextAutoSizeOptimizer>();
}
