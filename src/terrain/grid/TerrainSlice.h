#pragma once

#include "core/objects/TypedObjectPool.h"
#include "presentation/ContentKey.h"
#include "terrain/grid/TerrainType.h"

namespace engine {
class VectorImage;
}
class CharacterControl;
class GamePiece;
class SliceMeta;
class TerrainTile;

/// One pooled row of the field: its art, its standing tiles, and the moving tiles that cross it.
class TerrainSlice : public engine::Component {
public:
    using Tiles = std::vector<engine::Ref<TerrainTile>>;

    static void describe(engine::Type<TerrainSlice>& type);

    /// Makes this the row numbered `index`, as `newMeta` describes it.
    void reset(std::shared_ptr<SliceMeta> newMeta, int index);

    TerrainType terrainType() const;
    bool IsSliceLethal() const { return isLethal(terrainType()); }
    /// The sound key of a landing on the bare row; empty over a chasm.
    std::string_view GetImpactSound() const;

    /// The standing tile in column `x`, or null.
    TerrainTile* tileAtGameboardPosition(int x) const;
    /// The standing tile that covers that world x, or null.
    TerrainTile* tileAtXPos(float worldX) const;
    /// The moving tile that `character` would touch at that world position, or null.
    TerrainTile* collidesWithCharacter(const CharacterControl& character, engine::Vec3 atPosition) const;

    /// From left to right.
    const Tiles& tiles() const { return tilePool.activeObjects(); }
    /// Oldest first.
    const Tiles& movers() const { return movingTiles.activeObjects(); }
    bool carriesTraffic() const { return moving; }
    /// From the start of a train's warning to its end.
    bool isTrainComing() const { return trainComing; }

    void setVerticalPosition(float y);
    void incrementVerticalPosition(float dy);

    /// Measures of the template, which must be unrotated.
    float sliceHeight() const;
    float DebugTileWidth() const;

    int rowNumber = 0;
    std::shared_ptr<SliceMeta> meta;
    /// A character whose world x is farther than this from 0 dies.
    float boundaryExtent = 0;

private:
    void onFirstFrame() override { observeVictory(); }
    void onFrame() override { moveTraffic(); }

    void observeVictory();
    void takeBackTiles();
    void showArt();
    /// Answers whether any piece stands on the row.
    bool layTiles();

    void moveTraffic();
    void preFillRoad();
    void spawnMoving();
    TerrainTile& addMover(GamePiece* piece);
    void spawnOnSchedule();
    void retireDepartedMovers();
    engine::Routine PreWarmSlice();
    engine::Routine spawnTrain();
    engine::Routine AnimateMover(engine::Ref<TerrainTile> mover) const;

    engine::Ref<engine::VectorImage> svgRenderer;
    engine::Ref<engine::VectorImage> leftSVG;
    engine::Ref<engine::VectorImage> rightSVG;
    engine::Ref<engine::VectorImage> svgDebug;
    /// Holds the three images, and drifts on water.
    engine::Ref<engine::Object> svgParent;
    engine::Ref<TerrainTile> tileTemplate;
    SoundKey landImpact = "CHR_FootstepDirt";
    SoundKey waterImpact = "OBJ_WaterImpact";

    TypedObjectPool<TerrainTile> tilePool;
    TypedObjectPool<TerrainTile> movingTiles;
    float tileWidth = 0;
    /// How far from the row's centre movers enter and leave.
    float spawnOffset = 5;
    float spawnCountdown = 0;
    /// Seconds for which the traffic has moved, at its own pace.
    double trafficClock = 0;
    bool moving = false;
    bool canSpawn = true;
    bool trainComing = false;
};

/// A row by another name, for trying one out in a scene of its own.
class TerrainSliceTester : public TerrainSlice {};
