#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "core/objects/TypedObjectPool.h"

namespace engine {
class Camera;
}
class DeathStorm;
class LevelData;
class TerrainBuilder;
class TerrainSlice;
class TerrainTile;

/// The scrolling field of a run: lays pooled rows along a slant, moves them down at a speed that follows the
/// player, recycles the lowest to the top, and answers questions about the grid.
///
/// Rows are numbered upwards from -6 and columns run from -10 to 8; the player starts on (0, 0). A search
/// answers null when it finds nothing among the rows in play.
class TerrainMachine : public SingletonBehaviour<TerrainMachine> {
public:
    static void describe(engine::Type<TerrainMachine>& type);

    /// The slant of the rows in degrees, and the row height and tile width in world units, as of the boot.
    static float globalTerrainAngle();
    static float globalTerrainYOffset();
    static float globalTerrainTileWidth();

    /// Where a row at that local height lies, in the machine's space.
    static engine::Vec3 positionOnSlant(float y);

    void bootstrap();
    /// Reads the level anew and lays out its start screen.
    void reset();
    void clearTerrain();
    void resetTerrainAndCamera();
    /// Measures the row template and fits the camera to `visibleSliceCount`.
    void setupSizes();
    /// Eases the camera to show `newSize` rows. Start it on any component.
    engine::Routine ResizeCam(float newSize, float zoomDelay);
    void UpdateLowerViewBound();

    void startMoving();
    void stop();
    void setSpeed(float newSpeed);
    bool IsMoving() const { return isMoving; }

    TerrainSlice* sliceAtIndex(int row) const;
    TerrainTile* tileAt(int x, int y) const;
    TerrainTile* tileAtXPosition(float worldX, int row) const;
    /// The rows in play, lowest first.
    const std::vector<engine::Ref<TerrainSlice>>& slices() const { return activeSlices; }

    /// The most central free tile, or a random one. For the player it must also have a way out.
    TerrainTile* FindEmptyTileOnSlice(const TerrainSlice& slice, bool centered, bool forPlayer) const;
    TerrainTile* FindNextTileAhead(const TerrainTile* currentTile, int aheadCount, bool safeOnly,
                                   bool snapFinish) const;
    TerrainTile* FindNextRespawnTile(int currentSlice, bool respawnCenter) const;
    TerrainSlice* FindNextSafeSlice(int startIndex, int maxRange) const;

    TerrainSlice* GetCurrDeathSlice() const;
    engine::Vec3 DeathStormPos() const;
    bool IsDeathWallDisabled() const { return noDeathWall; }
    void CheckForPlayerDeath();
    /// `playerSlice` is the place of the player's row in `slices()`.
    void ManageDeathWall(int playerSlice);

    /// Whether this is the tutorial's first level, shown whole and without recycling.
    bool isEndScene() const;
    void setTutorialCheck();
    void EndGoalCameraControl();

    /// Null before the boot.
    const LevelData* GetLevelData() const;

    int visibleSliceCount = 21;
    /// Rows kept above the visible ones.
    int bufferCount = 5;
    /// The row height.
    float terrainYOffset = 1.5f;
    float terrainAngle = -13.5f;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<DeathStorm> deathStorm;
    /// World units a second.
    float speed = 0.5f;
    float destinationSpeed = 0;
    /// The local height of the bottom of the view.
    float lowerViewBound = 0;
    float camerStarterSize = 0;
    bool isPlayfabTutorialCompleted = false;

private:
    static constexpr int firstRow = -6;

    void onFrame() override;

    void setupSlicePools();
    void SetupCamera(float rows);
    void takeBackRows();
    void initLevelFromData();
    void placeSliceAt(float height);
    void placeSliceOnTop();
    void recycleLowestSlice();
    void terrainIncreaseBuffer();

    void readDeathWallSetting();
    void setSpeedBasedOnCharacter();
    int placeOfPlayerSlice() const;
    void respawnTriggered();
    void endRespawn() { isRespawning = false; }

    bool hasWayOut(const TerrainTile& tile) const;

    /// The share of the gap to `destinationSpeed` that is closed each frame.
    float speedSmoothFactor = 0.75f;
    float minSpeed = 0.4f;
    float maxSpeed = 3;
    float respawnCamSpeed = 18;
    float respawnCamDelay = 2;
    /// The player's heights in the viewport at which the speed is least and greatest.
    float lowerSpeedThreshold = 0.3f;
    float upperSpeedThreshold = 0.6f;
    /// The place in `activeSlices` of the row that the storm has reached.
    int deathSliceIndex = 4;
    engine::Ref<TerrainSlice> sliceTemplate;

    engine::Ref<TerrainBuilder> builder;
    TypedObjectPool<TerrainSlice> slicePool;
    std::vector<engine::Ref<TerrainSlice>> activeSlices;
    engine::Ref<TerrainSlice> lastSlice;
    float yIncrement = 0;
    int currRowIndex = firstRow;
    int starterVisibleSlice = 0;
    /// Whether the next row's movers enter from the right, unless its level says otherwise.
    bool flipFlop = true;
    bool isBooted = false;
    bool isMoving = false;
    bool isRespawning = false;
    bool noDeathWall = false;
};
