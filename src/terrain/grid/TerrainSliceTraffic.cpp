/*
 * Runs the movers of a row. Each frame moveTraffic spawns what is due, lets the SliceMeta move
 * each mover and returns those that have left to the pool, while PreWarmSlice does the same in
 * large steps for a new row. Most kinds of row send one mover at a time; a train row starts a
 * routine that sends a signal, then the carriages one by one, timed by a clock that stands still
 * while the run is held.
 */
#include "engine/contacts/CircleCollider.h"
#include "run/control/GameplayControl.h"
#include "state/time/TimeController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/levels/SliceMeta.h"
#include "terrain/pieces/GamePiece.h"

#include <cmath>

namespace {

constexpr float moverDepth = -0.5f;
constexpr float fatalWidthInTiles = 0.9f;
/// A new row runs for this many seconds, one of them a frame, before it is seen.
constexpr int preWarmSeconds = 5;

constexpr int carriageCount = 5;
/// World units.
constexpr double carriageLength = 4;
/// How long the signal warns before a train, and after it.
constexpr double warningSeconds = 1;

bool isRunHeld() {
    const GameplayControl* run = GameplayControl::instance();
    // With no GameplayControl present, traffic runs.
    return run && run->IsGamePaused();
}

} // namespace

void TerrainSlice::moveTraffic() {
    if (!moving || isRunHeld()) {
        return;
    }
    if (canSpawn) {
        spawnOnSchedule();
    }
    // The countdown and the clock share this scaled time, so slowing the game stretches spawn gaps
    // and carriage gaps alike.
    const float elapsed = engine::time::delta() * TimeController::relativeTimeScale();
    spawnCountdown -= elapsed;
    trafficClock += elapsed;
    for (TerrainTile* mover : movers()) {
        meta->moveTile(*mover);
    }
    retireDepartedMovers();
}

engine::Routine TerrainSlice::PreWarmSlice() {
    // A row laid during a pause keeps its pre-warm until the run goes on.
    co_await engine::until([] { return !isRunHeld(); });
    for (int second = 0; second < preWarmSeconds; ++second) {
        spawnOnSchedule();
        for (TerrainTile* mover : movers()) {
            meta->moveTile(*mover, 1);
        }
        retireDepartedMovers();
        spawnCountdown -= 1;
        co_await engine::nextFrame();
    }
    spawnCountdown = meta->nextSpawnTime();
}

void TerrainSlice::preFillRoad() {
    if (terrainType() != TerrainType::train) {
        spawnMoving();
    } else if (TerrainTile* tile = TerrainMachine::instance()->FindEmptyTileOnSlice(*this, true, false)) {
        tile->reset(meta->nextTrainWarningPiece(), *this, tile->xIndex, rowNumber);
    }
}

void TerrainSlice::spawnOnSchedule() {
    if (spawnCountdown <= 0) {
        // Set anew rather than added to, so an overshoot is not carried over and one call spawns
        // at most once.
        spawnCountdown = meta->nextSpawnTime();
        spawnMoving();
    }
}

void TerrainSlice::spawnMoving() {
    if (terrainType() != TerrainType::train) {
        TerrainTile& mover = addMover(meta->nextMovingPiece());
        if (mover.willKillPlayer()) {
            // A fatal mover gets 0.9 of a tile: 1.8 for a tile width of 2.
            mover.collisionWidth = tileWidth * fatalWidthInTiles;
        }
    } else if (!trainComing) {
        start(spawnTrain());
    }
}

TerrainTile& TerrainSlice::addMover(GamePiece* piece) {
    TerrainTile& mover = *movingTiles.nextItem();
    // Set before reset, because showing the piece depends on it.
    mover.isMoving = true;
    // A pooled mover may still have the narrower width of a fatal piece, so the template's is
    // restored.
    mover.collisionWidth = tileTemplate->collisionWidth;
    mover.reset(piece, *this, meta->direction > 0 ? 0 : tilePool.Count() - 1, rowNumber);
    // Has to follow reset, which turns the collider on for a blocking piece.
    mover.GetCollider().setEnabled(false);
    // Movers enter on the side they move away from: direction 1 with an offset of 13 starts at x
    // -13.
    mover.object().setLocalPosition({-meta->direction * spawnOffset, 0, moverDepth});
    if (!IsSliceLethal()) {
        // Started after reset, which stops the tile's routines and would end this one too.
        mover.start(AnimateMover(mover));
    }
    return mover;
}

engine::Routine TerrainSlice::AnimateMover(engine::Ref<TerrainTile> mover) const {
    // The piece appears a frame after it is laid.
    co_await engine::nextFrame();
    mover->object().sendDown("PlayAnim", meta->direction < 0 ? "left" : "right");
}

engine::Routine TerrainSlice::spawnTrain() {
    trainComing = true;
    object().sendDown("StartWarning");
    co_await engine::seconds(warningSeconds);

    // Carriages go by the traffic's clock, or a pause would heap them on one another.
    double due = trafficClock;
    for (int place = 0; place < carriageCount; ++place) {
        GamePiece* train = meta->nextMovingPiece();
        TerrainTile& carriage = addMover(train ? &train->carriageAt(place) : nullptr);
        // Makes up for a late frame: if a carriage was due at 0.50 and the clock reads 0.53, it is
        // moved on by 0.03 seconds, so the gaps stay even. At speed 8 a carriage of length 4 is
        // due every 0.5 seconds.
        meta->moveTile(carriage, static_cast<float>(trafficClock - due));
        due += carriageLength / std::abs(meta->speed);
        co_await engine::until([this, due] { return trafficClock >= due; });
    }

    co_await engine::seconds(warningSeconds);
    object().sendDown("StopWarning");
    trainComing = false;
}

void TerrainSlice::retireDepartedMovers() {
    // Runs backwards because returning a mover takes it out of the list being walked.
    for (int index = movingTiles.Count() - 1; index >= 0; --index) {
        TerrainTile& mover = *movingTiles[index];
        // The test is strict, so a mover placed exactly at the offset is not retired as soon as it
        // is spawned.
        if (std::abs(mover.object().localPosition().x) > spawnOffset) {
            mover.TryRemoveAnimator();
            movingTiles.returnToPool(mover);
        }
    }
}
