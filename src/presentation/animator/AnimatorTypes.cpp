/*
 * Registers the animators, their companion components and the animation kinds with the engine, in
 * one function without branches that `registerPresentationTypes` calls before its own list. The
 * lines are ordered by subject and not by alphabet: companions and animators, then colours,
 * frames, movement, rotation, scale, sounds, switches and triggers, roughly as the headers above
 * are. A new kind needs its header included and a line of its own here.
 */
#include "presentation/animator/AnimatorTypes.h"

#include "presentation/animator/AnimatorCompanions.h"
#include "presentation/animator/Simple2DAnimator.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/animator/kinds/ColorKinds.h"
#include "presentation/animator/kinds/FrameKinds.h"
#include "presentation/animator/kinds/MoveKinds.h"
#include "presentation/animator/kinds/OffsetKinds.h"
#include "presentation/animator/kinds/RotationKinds.h"
#include "presentation/animator/kinds/ScaleKinds.h"
#include "presentation/animator/kinds/SimpleAnimationGateRigidBodyVelocity.h"
#include "presentation/animator/kinds/SoundKinds.h"
#include "presentation/animator/kinds/SwitchKinds.h"
#include "presentation/animator/kinds/TriggerKinds.h"

void registerAnimatorTypes() {
    // `SimpleAnimatorStarter` has no line, being only the shared base of this type and the next.
    engine::registerType<SimpleAnimatorPlayOnAwake>();
    engine::registerType<SimpleAnimatorPlayOnEnable>();
    engine::registerType<SimpleAnimatorPauseListener>();
    // Named like an animator, but it derives from `SimpleAnimation`, as its `setDirection`
    // override shows.
    engine::registerType<SimpleAnimatorRandomSpeed>();
    engine::registerType<Simple2DAnimator>();
    engine::registerType<SimpleAnimator>();
    engine::registerType<SimpleAnimationCanvasGroupAlpha>();
    engine::registerType<SimpleAnimationImageAlpha>();
    engine::registerType<SimpleAnimationRawImageAdditiveMaterialAlpha>();
    engine::registerType<SimpleAnimationMaterialColourLerp>();
    engine::registerType<SimpleAnimationMaterialFloatLerp>();
    engine::registerType<SimpleAnimationRandomizerMaterialLerp>();
    engine::registerType<SimpleAnimationTrailRenderer>();
    // This call and the next two also pass the name as text, spelled exactly like the type.
    // Renaming the type with a tool may leave the text behind, so check both.
    engine::registerType<SimpleAnimationRawImageAlpha>("SimpleAnimationRawImageAlpha");
    engine::registerType<SimpleAnimationSVGImageAlpha>("SimpleAnimationSVGImageAlpha");
    engine::registerType<SimpleAnimationTextAlpha>("SimpleAnimationTextAlpha");
    engine::registerType<SimpleAnimationSpriteFrames>();
    engine::registerType<SimpleAnimationSVGFrames>();
    engine::registerType<SimpleAnimationMoveToPosition>();
    engine::registerType<SimpleAnimationMoveToWorldPosition>();
    // The variants of a move are separate types with similar names; compare the whole name,
    // including any `World`, `XY` or `WithCurveType`, before adding or removing a line.
    engine::registerType<SimpleAnimationMoveToWorldPositionXY>();
    engine::registerType<SimpleAnimationMoveToPositionWithCurveType>();
    engine::registerType<SimpleAnimationMoveToPositionXY>();
    engine::registerType<SimpleAnimationMoveCharacter>();
    engine::registerType<SimpleAnimationFollowPosition>();
    engine::registerType<SimpleAnimationScrollToCenter>();
    engine::registerType<SimpleAnimationPosition>();
    engine::registerType<SimpleAnimationPositionRelative>();
    engine::registerType<SimpleAnimationAdjustPosition>();
    // One of three shakes in this list, next to `SimpleAnimationScreenShake` and
    // `SimpleAnimationTriggerCameraShake`; they are distinct types.
    engine::registerType<SimpleAnimationShake>();
    engine::registerType<SimpleAnimationRotation>();
    engine::registerType<SimpleAnimationRotationRelative>();
    engine::registerType<SimpleAnimationScale>();
    engine::registerType<SimpleAnimationScaleXY>();
    engine::registerType<SimpleAnimationScaleRelative>();
    engine::registerType<SimpleAnimationScaleXYRelative>();
    engine::registerType<SimpleAnimationScaleCurveType>();
    engine::registerType<SimpleAnimationBoing>();
    // Has a header of its own among the kinds, where the others included above are grouped by
    // subject.
    engine::registerType<SimpleAnimationGateRigidBodyVelocity>();
    engine::registerType<SimpleAnimationSound>();
    engine::registerType<SimpleAnimationSoundOnCurve>();
    engine::registerType<SimpleAnimationSVGSwap>();
    // Differs from the line before by the `UI` in its name; both are needed.
    engine::registerType<SimpleAnimationSVGUISwap>();
    engine::registerType<SimpleAnimationActivator>();
    engine::registerType<SimpleAnimationActivateMultiple>();
    engine::registerType<SimpleAnimationActivatorSwap>();
    engine::registerType<SimpleAnimationOnOff>();
    engine::registerType<SimpleAnimationPauseAnotherAnimator>();
    engine::registerType<SimpleAnimationTrigger>();
    engine::registerType<SimpleAnimationAction>();
    engine::registerType<SimpleAnimationScreenShake>();
    engine::registerType<SimpleAnimationParticles>();
    engine::registerType<SimpleAnimationTriggerUpwards>();
    engine::registerType<SimpleAnimationTriggerCameraShake>();
}
