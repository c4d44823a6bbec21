/*
 * Keeps a window of pooled rows moving down past the camera while the builder supplies what each
 * row holds. bootstrap must run first, since it finds the builder, measures the template and fits
 * the camera; reset then takes back the rows and lays a new start screen, and startMoving lets the
 * frames scroll. In a frame the speed eases towards its target, the rows move, the lowest may be
 * recycled to the top, and the player's height in the view sets the next target. Storm and death
 * checks work from a fixed place in the list of rows, lowest first.
 */
#include "terrain/grid/TerrainMachine.h"

#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "run/control/GameplayControl.h"
#include "run/pools/AnimatorPool.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/levels/LevelData.h"
#include "terrain/levels/TerrainBuilder.h"
#include "terrain/storm/DeathStorm.h"

#include "tutorial/TutorialController.h"
#include <cmath>

namespace {

/// How far the slant stretches sideways, and how closely rows follow one another.
constexpr float magicXConst = 2.9f;
constexpr float magicYConst = 0.95f;

constexpr int stockedRows = 30;
constexpr int bufferAfterFirstLevel = 15;
/// How many row heights below the view a row is recycled.
constexpr float recyclingMargin = 3;
constexpr std::string_view firstTutorialLevel = "futurelevel01";

struct SharedMeasures {
    float angle = -13.5f;
    float rowHeight = 1.5f;
    float tileWidth = 1.5f;
};

SharedMeasures& shared() {
    return engine::service<SharedMeasures>();
}

float slope(float angle) {
    return std::tan(engine::radians(std::abs(angle)));
}

} // namespace

void TerrainMachine::describe(engine::Type<TerrainMachine>& type) {
    type.field("visibleSliceCount", &TerrainMachine::visibleSliceCount);
    type.field("bufferCount", &TerrainMachine::bufferCount);
    type.field("terrainAngle", &TerrainMachine::terrainAngle);
    type.field("gameCamera", &TerrainMachine::gameCamera);
    type.field("speedSmoothFactor", &TerrainMachine::speedSmoothFactor);
    type.field("minSpeed", &TerrainMachine::minSpeed);
    type.field("maxSpeed", &TerrainMachine::maxSpeed);
    type.field("respawnCamSpeed", &TerrainMachine::respawnCamSpeed);
    type.field("respawnCamDelay", &TerrainMachine::respawnCamDelay);
    type.field("sliceTemplate", &TerrainMachine::sliceTemplate);
    type.field("lowerSpeedThreshold", &TerrainMachine::lowerSpeedThreshold);
    type.field("upperSpeedThreshold", &TerrainMachine::upperSpeedThreshold);
    type.field("deathSliceIndex", &TerrainMachine::deathSliceIndex);
    type.field("deathStorm", &TerrainMachine::deathStorm);
    type.method("CheckForPlayerDeath", &TerrainMachine::CheckForPlayerDeath);
    type.method("endRespawn", &TerrainMachine::endRespawn);
}

float TerrainMachine::globalTerrainAngle() {
    return shared().angle;
}

float TerrainMachine::globalTerrainYOffset() {
    return shared().rowHeight;
}

float TerrainMachine::globalTerrainTileWidth() {
    return shared().tileWidth;
}

engine::Vec3 TerrainMachine::positionOnSlant(float y) {
    // At a height of 10 and the default angle, x is about 0.24 * 10 * 2.9, or 6.96, and z equals
    // the height.
    return {slope(shared().angle) * y * magicXConst, y, y};
}

const LevelData* TerrainMachine::GetLevelData() const {
    return builder ? builder->GetCurrLevel() : nullptr;
}

// Boot and resets

void TerrainMachine::bootstrap() {
    shared().angle = terrainAngle;
    builder = object().get<TerrainBuilder>();
    builder->bootstrap();
    setupSlicePools();
    clearTerrain();
    setupSizes();
    isBooted = true;
    // EndGoalCameraControl restores the visible count from this copy after a level or ResizeCam
    // has changed it.
    starterVisibleSlice = visibleSliceCount;
    NotificationServer::addObserver(*this, "TerrainIncreaseBuffer", &TerrainMachine::terrainIncreaseBuffer);
    NotificationServer::addObserver(*this, "CharacterDied", &TerrainMachine::respawnTriggered);
}

// Needs bootstrap to have run. The storm comes last because DeathStormPos reads a row that
// initLevelFromData has to lay first; with no such row it would start at the origin.
void TerrainMachine::reset() {
    builder->reset();
    takeBackRows();
    initLevelFromData();
    // A call left over from the last run would otherwise cut short the next run's catch-up, and
    // with it cancelled the flag must be lowered by hand.
    cancelCalls("endRespawn");
    isRespawning = false;
    flipFlop = true;
    destinationSpeed = 0;
    readDeathWallSetting();
    if (deathStorm) {
        deathStorm->Reset(DeathStormPos());
    }
}

void TerrainMachine::clearTerrain() {
    takeBackRows();
    for (TerrainSlice* stray : object().findAllInChildren<TerrainSlice>()) {
        if (stray != sliceTemplate) {
            stray->object().destroyNow();
        }
    }
}

void TerrainMachine::takeBackRows() {
    AnimatorPool::reset();
    activeSlices.clear();
    lastSlice = nullptr;
    slicePool.reset();
}

// Lays nothing itself, but changes the counts for the next laying: with 21 visible rows, the
// buffer of 15 makes 36 rows instead of 26.
void TerrainMachine::resetTerrainAndCamera() {
    currRowIndex = firstRow;
    visibleSliceCount = starterVisibleSlice;
    bufferCount = bufferAfterFirstLevel;
}

void TerrainMachine::setupSlicePools() {
    if (!slicePool.templateObject()) {
        slicePool = TypedObjectPool<TerrainSlice>(sliceTemplate, stockedRows, true);
    }
}

// The camera

void TerrainMachine::setupSizes() {
    terrainYOffset = shared().rowHeight = sliceTemplate->sliceHeight();
    shared().tileWidth = sliceTemplate->DebugTileWidth();
    SetupCamera(static_cast<float>(visibleSliceCount));
    camerStarterSize = gameCamera->orthographicSize();
}

void TerrainMachine::SetupCamera(float rows) {
    const float halfHeight = terrainYOffset * rows / 2;
    // 21 rows of 1.5 give a half height of 15.75; at an aspect of 0.5 the slant takes off about
    // 1.89, leaving 13.86. The lower bound keeps the full 15.75.
    gameCamera->setOrthographicSize(halfHeight - halfHeight * engine::screen::aspect() * slope(terrainAngle));
    lowerViewBound = -halfHeight;
}

// The blend starts from the value already reached, so it closes in faster than a straight line
// would, and the final SetupCamera lands on the whole count. A delay of 0 skips the loop and jumps
// there.
engine::Routine TerrainMachine::ResizeCam(float newSize, float zoomDelay) {
    auto rows = static_cast<float>(visibleSliceCount);
    for (float elapsed = 0; elapsed < zoomDelay;) {
        elapsed += engine::time::delta();
        rows = engine::lerp(rows, newSize, elapsed / zoomDelay);
        SetupCamera(rows);
        co_await engine::nextFrame();
    }
    visibleSliceCount = static_cast<int>(newSize);
    SetupCamera(static_cast<float>(visibleSliceCount));
}

void TerrainMachine::UpdateLowerViewBound() {
    lowerViewBound = gameCamera->object().position().y - gameCamera->orthographicSize();
}

// Laying rows

void TerrainMachine::initLevelFromData() {
    // Comes first because it settles visibleSliceCount, on which the height and the number of the
    // rows laid below depend.
    EndGoalCameraControl();
    setupSlicePools();
    yIncrement = terrainYOffset * std::cos(engine::radians(terrainAngle)) * magicYConst;
    currRowIndex = firstRow;
    flipFlop = true;
    const float rowsBelowMiddle = static_cast<float>(visibleSliceCount - firstRow) / 2;
    for (int index = 0; index < visibleSliceCount + bufferCount; ++index) {
        // With 21 visible rows rowsBelowMiddle is 13.5 and yIncrement about 1.39, so row -6 lies
        // at about -18.7 and row 0, at index 6, at about -10.4.
        placeSliceAt(yIncrement * (static_cast<float>(index) - rowsBelowMiddle));
    }
}

void TerrainMachine::placeSliceAt(float height) {
    // The number and the side are used up even when the builder has no row to give, which leaves a
    // gap in the row numbers.
    const int row = currRowIndex++;
    const bool rightSpawn = std::exchange(flipFlop, !flipFlop);
    std::shared_ptr<SliceMeta> meta = builder->GetNextSliceMeta(rightSpawn, true);
    if (!meta) {
        ZDebug::LogError("NO SLICE!");
        return;
    }
    TerrainSlice& slice = *slicePool.nextItem();
    // The row is filled and placed before the notice goes out, because an observer such as Scenery
    // reads its meta.
    slice.reset(std::move(meta), row);
    slice.setVerticalPosition(height);
    activeSlices.emplace_back(slice);
    NotificationServer::postNotification("NewSliceDropped", slice);
    lastSlice = slice;
}

void TerrainMachine::placeSliceOnTop() {
    if (lastSlice) {
        placeSliceAt(lastSlice->object().position().y + yIncrement);
    }
}

void TerrainMachine::recycleLowestSlice() {
    TerrainSlice* lowest = activeSlices.empty() ? nullptr : activeSlices.front().get();
    // With a bound of -15.75 and rows of 1.5, a row goes once it is below -20.25. At most one row
    // is moved in a frame.
    if (lowest && lowest->object().localPosition().y < lowerViewBound - recyclingMargin * terrainYOffset) {
        activeSlices.erase(activeSlices.begin());
        slicePool.returnToPool(lowest);
        placeSliceOnTop();
    }
}

void TerrainMachine::terrainIncreaseBuffer() {
    for (int added = 0; added < visibleSliceCount + bufferCount; ++added) {
        placeSliceOnTop();
    }
}

// Scrolling

void TerrainMachine::startMoving() {
    readDeathWallSetting();
    setSpeed(terrainYOffset / 2);
    isMoving = true;
}

void TerrainMachine::stop() {
    speed = 0;
    destinationSpeed = 0;
    isMoving = false;
}

void TerrainMachine::setSpeed(float newSpeed) {
    // The midpoint of 0.4 and 3 is 1.7: during a respawn a request for 2 becomes 18, while one for
    // 1 is kept.
    const bool catchesUp = isRespawning && newSpeed > (minSpeed + maxSpeed) / 2;
    destinationSpeed = catchesUp ? respawnCamSpeed : newSpeed;
}

void TerrainMachine::onFrame() {
    const GameplayControl* run = isBooted ? GameplayControl::instance() : nullptr;
    if (!run || !run->IsPlayerCharacterReady()) {
        return;
    }
    // A lower target is taken at once, a higher one by steps: from 0.4 towards 3 the next speeds
    // are 2.35 and 2.84. The move uses the speed from before the step.
    speed = std::min(speed, destinationSpeed);
    const float moveIncrement = -speed * engine::time::delta();
    speed = engine::lerp(speed, destinationSpeed, speedSmoothFactor);

    if (isMoving) {
        for (TerrainSlice* slice : activeSlices) {
            slice->incrementVerticalPosition(moveIncrement);
        }
        if (!isEndScene()) {
            recycleLowestSlice();
        }
        setSpeedBasedOnCharacter();
    }
    if (GetCurrDeathSlice() && !noDeathWall) {
        const int playerSlice = placeOfPlayerSlice();
        CheckForPlayerDeath();
        ManageDeathWall(playerSlice);
    }
}

void TerrainMachine::setSpeedBasedOnCharacter() {
    const float height = GameplayControl::instance()->characterViewportPosition().y;
    if (height < lowerSpeedThreshold) {
        // Without a storm the field may stand still while the player is low; with one it keeps
        // creeping.
        setSpeed(noDeathWall ? 0 : minSpeed);
    } else if (height > upperSpeedThreshold) {
        setSpeed(maxSpeed);
    } else {
        const float share = engine::inverseLerp(lowerSpeedThreshold, upperSpeedThreshold, height);
        setSpeed(engine::lerp(minSpeed, maxSpeed, share));
    }
}

void TerrainMachine::respawnTriggered() {
    isRespawning = true;
    callAfter(respawnCamDelay, "endRespawn");
}

// The death wall

void TerrainMachine::readDeathWallSetting() {
    const LevelData* level = GetLevelData();
    const LevelSaveController* catalogue = LevelSaveController::instance();
    const LevelItem* item = level && catalogue ? catalogue->GetLevelItem(level->levelID) : nullptr;
    // If the level, the catalogue or the item is missing, the wall stays on.
    noDeathWall = item && item->levelHasArg("nodeathwall");
    if (deathStorm) {
        deathStorm->object().setActive(!noDeathWall);
    }
}

int TerrainMachine::placeOfPlayerSlice() const {
    if (isEndScene()) {
        // One past the last row, the same answer as for a player found on no row.
        return static_cast<int>(activeSlices.size());
    }
    const GameplayControl& run = *GameplayControl::instance();
    const auto found = std::ranges::find_if(
        activeSlices, [&run](const TerrainSlice* slice) { return run.checkForPlayerSlice(slice); });
    return static_cast<int>(found - activeSlices.begin());
}

TerrainSlice* TerrainMachine::GetCurrDeathSlice() const {
    return deathSliceIndex < std::ssize(activeSlices) ? activeSlices[deathSliceIndex].get() : nullptr;
}

engine::Vec3 TerrainMachine::DeathStormPos() const {
    const TerrainSlice* slice = GetCurrDeathSlice();
    return slice ? slice->object().position() : engine::Vec3(0);
}

void TerrainMachine::CheckForPlayerDeath() {
    if (const TerrainSlice* slice = GetCurrDeathSlice()) {
        GameplayControl::instance()->checkForPlayerDeath(slice);
    }
}

void TerrainMachine::ManageDeathWall(int playerSlice) {
    if (deathStorm) {
        // The player's lead over the storm in rows: place 9 against 4 gives 5, and a player below
        // the storm's row gives a negative number.
        deathStorm->UpdateDeathStorm(DeathStormPos(), playerSlice - deathSliceIndex);
    }
}

// The tutorial's end scene

bool TerrainMachine::isEndScene() const {
    const GameplayControl* run = GameplayControl::instance();
    return run && run->GetCurrLevel() == firstTutorialLevel && !isPlayfabTutorialCompleted;
}

void TerrainMachine::EndGoalCameraControl() {
    if (!isEndScene()) {
        visibleSliceCount = starterVisibleSlice;
        return;
    }
    // The level's mission limit stands in for the visible count, so initLevelFromData lays that
    // many rows plus the buffer.
    visibleSliceCount = GetLevelData()->missionLimit;
    gameCamera->setOrthographicSize(camerStarterSize);
    NotificationServer::postNotification("StartCameraMovement");
}

void TerrainMachine::setTutorialCheck() {
    const std::string tutorial = EnvironmentController::stringForKey("tutorialIdForRailroadComplete");
    // With no tutorial id, or before the level is completed, the flag keeps its earlier value.
    if (!tutorial.empty() && LevelSaveController::instance()->IsLevelCompleted(firstTutorialLevel)) {
        isPlayfabTutorialCompleted = TutorialController::hasCompleted(tutorial);
    }
}
