/*
 * Registers the terrain's component and asset types with the engine, one `registerType` call for
 * each, grouped by the part of the terrain they serve. Each call needs the full type, which is why
 * the header of every group is included here. A new type needs its own call, and an include if no
 * listed header brings it in.
 */
#include "terrain/TerrainTypes.h"

#include "terrain/catalogue/DailyEvent.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/catalogue/VisualNovelEvent.h"
#include "terrain/drops/ResourceDropController.h"
#include "terrain/effects/CarBeepEffect.h"
#include "terrain/effects/CodedEffectsRecipient.h"
#include "terrain/effects/WeatherManager.h"
#include "terrain/enemies/DumbShotEnemyControl.h"
#include "terrain/enemies/EnemyProjectile.h"
#include "terrain/enemies/HazardObject.h"
#include "terrain/enemies/HoppingEnemyControl.h"
#include "terrain/enemies/HunterEnemyControl.h"
#include "terrain/enemies/KillableFoeDamager.h"
#include "terrain/enemies/SmartShotEnemyControl.h"
#include "terrain/enemies/SpiderEnemyControl.h"
#include "terrain/grid/Scenery.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/levels/SliceBuilder.h"
#include "terrain/levels/TerrainBuilder.h"
#include "terrain/movers/EnemyMoverCollision.h"
#include "terrain/movers/TrainWarningDevice.h"
#include "terrain/pieces/CrumbleBlock.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceAnimator.h"
#include "terrain/pieces/GamePieceController.h"
#include "terrain/pieces/RunPace.h"
#include "terrain/pieces/SoundInView.h"
#include "terrain/storm/DeathStorm.h"
#include "terrain/storm/StormClouds.h"

void registerTerrainTypes() {
    // Levels
    engine::registerType<DailyEvent>();
    // `LevelSaveBooter` has no include under its own name; it comes with `LevelSaveController.h`.
    // It looks up the controller through `instance()` when it boots, so nothing here ties the two
    // together.
    engine::registerType<LevelSaveBooter>();
    // The names of this type's template fields are set in its `describe`, not here.
    engine::registerType<LevelSaveController>();
    engine::registerType<ResourceDropController>();
    engine::registerType<SliceBuilder>();
    engine::registerType<TerrainBuilder>();
    engine::registerType<VisualNovelEvent>();

    // Grid
    engine::registerType<Scenery>();
    // `SideLimitMark`, like `TerrainSliceTester` and `WorldScenery` below, has no include under
    // its own name and comes in through another header.
    engine::registerType<SideLimitMark>();
    engine::registerType<TerrainMachine>();
    engine::registerType<TerrainSlice>();
    engine::registerType<TerrainSliceTester>();
    engine::registerType<TerrainTile>();
    engine::registerType<WorldScenery>();

    // Pieces
    engine::registerType<CrumbleBlock>();
    engine::registerType<GamePiece>();
    engine::registerType<GamePieceAnimator>();
    engine::registerType<GamePieceController>();
    engine::registerType<RunPace>();
    engine::registerType<SoundInView>();

    // Movers
    engine::registerType<EnemyMoverCollision>();
    engine::registerType<TrainWarningDevice>();

    // Enemies
    engine::registerType<DumbShotEnemyControl>();
    engine::registerType<EnemyProjectile>();
    engine::registerType<HazardObject>();
    engine::registerType<HoppingEnemyControl>();
    engine::registerType<HunterEnemyControl>();
    engine::registerType<KillableFoeDamager>();
    // `ProjectileDirectionListener` also arrives through a header that bears another type's name,
    // so removing an include that seems unused can break this call.
    engine::registerType<ProjectileDirectionListener>();
    engine::registerType<SmartShotEnemyControl>();
    engine::registerType<SpiderEnemyControl>();

    // The storm
    engine::registerType<DeathStorm>();
    engine::registerType<StormClouds>();

    // Effects
    engine::registerType<CarBeepEffect>();
    // The same holds for `CarWarningArea`.
    engine::registerType<CarWarningArea>();
    engine::registerType<CodedEffectsRecipient>();
    engine::registerType<WeatherManager>();
}
