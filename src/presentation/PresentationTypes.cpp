/*
 * Registers the presentation types with the engine, one call for each type, in a single function
 * without branches. The animator types come first through `registerAnimatorTypes`, which keeps a
 * list of its own; the rest follow here in blocks by subject: sound, localization, text, glue,
 * behaviours, tweens and followers. A type is passed as a template argument, so a misspelled or
 * undeclared one stops the build, but one that was forgotten does not. A new component or data
 * asset therefore needs both its header above and a line in its block.
 */
#include "presentation/PresentationTypes.h"

#include "presentation/animator/AnimatorTypes.h"
#include "presentation/behaviours/ClipHooks.h"
#include "presentation/behaviours/CloudMovementEffects.h"
#include "presentation/behaviours/IdleMotions.h"
#include "presentation/behaviours/ModelSwapAnimation.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/followers/CharacterFollowers.h"
#include "presentation/followers/CharacterPositionManager.h"
#include "presentation/followers/GroupTransform.h"
#include "presentation/followers/InfiniteTransformMover.h"
#include "presentation/followers/RandomHoverUI.h"
#include "presentation/followers/TransformLinks.h"
#include "presentation/glue/AlternateGameFade.h"
#include "presentation/glue/FinderTag.h"
#include "presentation/glue/LayoutForceRefresh.h"
#include "presentation/glue/ObjectLinks.h"
#include "presentation/glue/SceneEvents.h"
#include "presentation/glue/Vibrate.h"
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
#include "presentation/tweens/TweenerAnimation.h"

void registerPresentationTypes() {
    // Callers of this function must not call `registerAnimatorTypes` as well, or its types would
    // be registered twice. No type in that list is repeated below.
    registerAnimatorTypes();

    // Within this block and the next four, names run alphabetically without regard to case, which
    // makes a missing or doubled line easy to spot. A type need not have a header of its own name
    // above: `MusicEventPlayer` has none.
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
    // The events in here are what a `SoundKey` names.
    engine::registerType<SoundLibrary>();
    engine::registerType<SoundOnClick>();
    // The variants of a click sound are separate types, and each has its own line.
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

    engine::registerType<ActiveStateLink>();
    engine::registerType<AlternateGameFade>();
    engine::registerType<CollisionEvent>();
    engine::registerType<CopyCatButton>();
    engine::registerType<DoNotDestroyThis>();
    engine::registerType<FinderTag>();
    engine::registerType<LayoutForceRefresh>();
    engine::registerType<NotificationObserverEvent>();
    engine::registerType<NotificationPosterEvent>();
    engine::registerType<RectTransformVisibilityEvent>();
    engine::registerType<Vibrate>();

    // The small first letter is how the class itself is spelled. C++ tells the two cases apart, so
    // it can change only together with the class.
    engine::registerType<animationEventParticle>();
    // A different class from `SimpleAnimationScreenShake`, which `registerAnimatorTypes`
    // registers.
    engine::registerType<AnimationEventScreenShake>();
    engine::registerType<AnimationMessageUpwards>();
    engine::registerType<AttentionAnimation>();
    engine::registerType<CloudMovementEffects>();
    engine::registerType<ModelSwapAnimation>();
    engine::registerType<Pulsate>();
    engine::registerType<VXFloaty>();
    engine::registerType<VXFloatyNoRotation>();
    engine::registerType<VXSpinner>();
    engine::registerType<VXWingFlappy>();

    engine::registerType<TweenerAnimationAnimator>();

    engine::registerType<CharacterTransformFollower>();
    engine::registerType<DynamicAxisFollower>();
    engine::registerType<RelativeFollower>();
    // The alphabet starts again here, after three followers that stand ahead of the rest; look in
    // both runs before adding a type.
    engine::registerType<CharacterPositionManager>();
    engine::registerType<ForceRotation>();
    engine::registerType<ForceSetMaterial>();
    engine::registerType<GroupTransform>();
    engine::registerType<InfiniteTransformMover>();
    engine::registerType<RandomHoverUI>();
    engine::registerType<ShadowFollowTransform>();
    engine::registerType<ShareScale>();
    engine::registerType<SyncOrthoSize>();
    engine::registerType<UnrelativeParentFollower>();
    // The direction of reading
    engine::registerType<ReadingDirectionRow>();
    engine::registerType<ReadingDirectionMirror>();
}
