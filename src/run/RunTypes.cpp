/*
 * Registers the component types of a run with the engine in one pass, grouped by the part of the
 * run they serve. The function takes nothing, returns nothing and keeps no state of its own; what
 * a type exposes is set by the type itself, in its describe function where it has one.
 */
#include "run/RunTypes.h"

#include "run/abilities/AbilityFarSight.h"
#include "run/abilities/AbilityProjectile.h"
#include "run/abilities/CharacterAbility.h"
#include "run/abilities/LastingAbilities.h"
#include "run/abilities/StrikeAbilities.h"
#include "run/camera/CameraShake.h"
#include "run/camera/CameraShaker.h"
#include "run/camera/CameraZoomer.h"
#include "run/camera/DarkenScene.h"
#include "run/camera/GameCameraController.h"
#include "run/camera/GlobalShaderTimeController.h"
#include "run/control/GameplayControl.h"
#include "run/input/DragInputCollector.h"
#include "run/input/KeyboardInputController.h"
#include "run/input/SwipeTuner.h"
#include "run/player/BlockerAheadGhost.h"
#include "run/player/CharacterFall.h"
#include "run/player/InvulnerabilityBlink.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/AnimatorPool.h"
#include "run/pools/GameParticlePool.h"
#include "run/powerups/BigJumpLeap.h"
#include "run/powerups/PP_BigJump.h"
#include "run/powerups/PP_Unstoppable.h"
#include "run/powerups/PP_UnstoppableClock.h"
#include "run/powerups/PickablePowerup.h"
#include "run/powerups/PowerupBehaviour.h"
#include "run/powerups/PowerupController.h"
#include "run/powerups/PowerupData.h"
#include "run/roster/CharacterSaveController.h"

// A new run component that templates are to use needs its header included above and a line in the
// fitting group here.
void registerRunTypes() {
    // Control
    engine::registerType<GameplayControl>();

    // Input
    engine::registerType<DragInputCollector>();
    engine::registerType<KeyboardInputController>();
    engine::registerType<SwipeTuner>();

    // The player
    engine::registerType<BlockerAheadGhost>();
    engine::registerType<CharacterFall>();
    engine::registerType<InvulnerabilityBlink>();
    engine::registerType<PlayerCharacterControl>();

    // Camera
    engine::registerType<CameraShake>();
    engine::registerType<CameraShaker>();
    engine::registerType<CameraZoomer>();
    engine::registerType<DarkenScene>();
    engine::registerType<GameCameraController>();
    engine::registerType<GlobalShaderTimeController>();

    // Abilities
    engine::registerType<AbilityClearObstacle>();
    engine::registerType<AbilityCrystalMagnet>();
    // Declares no describe of its own: the row count it adds comes from abilityParamI in the
    // ability's record, and its two private fields are state of the run.
    engine::registerType<AbilityFarSight>();
    engine::registerType<AbilityProjectile>();
    // A separate component from AbilityProjectile: that one sits with the character's abilities,
    // while this one flies and hits, so both have to be registered.
    engine::registerType<AbilityProjectileLogic>();
    engine::registerType<AbilityShieldMode>();
    engine::registerType<AbilitySlowMode>();
    engine::registerType<AbilitySwordSlash>();
    engine::registerType<AbilityWaterWalk>();
    // The records in its abilityLevels are of type AbilityData, a plain struct and not a
    // component, which is why that type is not in this list.
    engine::registerType<CharacterAbility>();
    engine::registerType<CharacterActivatedAbility>();

    // Powerups
    engine::registerType<BigJumpLeap>();
    engine::registerType<PP_BigJump>();
    engine::registerType<PP_Unstoppable>();
    engine::registerType<PP_UnstoppableClock>();
    engine::registerType<PickablePowerup>();
    engine::registerType<PowerupBehaviour>();
    engine::registerType<PowerupController>();
    engine::registerType<PowerupData>();

    // Pools
    engine::registerType<AnimatorPool>();
    // AbilityData and AbilityProjectileLogic take their effects from this pool through its static
    // functions, so neither holds a reference to it.
    engine::registerType<GameParticlePool>();

    // Roster
    engine::registerType<CharacterSaveController>();
    engine::registerType<CharacterSaveBooter>();
}
