#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/Ref.h"
#include "engine/render/Art.h"
#include "terrain/grid/TerrainType.h"
#include "terrain/levels/LevelRand.h"

#include <memory>

class GamePiece;
class TerrainTile;
class TileMoverMeta;

/// A name that a level's tiles use for a piece, or for a weighted list of other such names.
struct GamePieceAlias {
    std::string alias;
    std::string raw;
    /// The piece named `raw`, if there is one.
    engine::Ref<GamePiece> piece;
};

/// One row of a level file: its kind, what stands on it and what crosses it. Every row of the field that is
/// built from it shares it. A question about a piece answers null for none.
class SliceMeta {
public:
    using Movers = OrderedMap<std::shared_ptr<TileMoverMeta>>;
    using Aliases = std::vector<GamePieceAlias>;

    SliceMeta() = default;
    /// Reads a row of the chunk `chunkName`. Throws `LevelFault`.
    SliceMeta(const JsonObject& slice, const Movers& movers, std::string chunkName);
    /// A row of another kind that is all walls when `populateTiles`, and otherwise empty.
    SliceMeta(const SliceMeta& copyMeta, TerrainType terrainOverride, bool populateTiles);

    /// What stands in that column. A weighted token is drawn anew each time.
    GamePiece* pieceForPosition(int position) const;
    GamePiece* evaluateTile(int tileIndex) const;
    GamePiece* defaultWallPiece() const;
    GamePiece* pieceWithAlias(std::string_view alias) const;
    /// With `useName`, what is drawn from a weighted list is the name of a piece and not an alias.
    GamePiece* pieceWithExpression(std::string_view expression, bool useName = false) const;

    GamePiece* nextMovingPiece() const;
    GamePiece* nextTrainWarningPiece() const;
    GamePiece* nextPiece() const;
    /// Seconds until the next mover.
    float nextSpawnTime();

    /// Moves a mover along its row: for this frame at the game's relative time scale, or for `timeStep`
    /// seconds.
    void moveTile(TerrainTile& movingTile) const;
    void moveTile(TerrainTile& movingTile, float timeStep) const;

    std::string chunkOwner;
    TerrainType terrainType = TerrainType::land;
    engine::Art sliceSVG;
    int tileCount = 19;
    /// The place of column 0 among the row's tiles.
    int centerTile = 10;
    /// `tiles` covers the columns this far to either side of 0.
    int activeExtent = 5;
    /// Above 0 movers go right. It multiplies `speed`; 0 leaves the choice to the builder.
    float direction = 0;
    /// World units a second.
    float speed = 5;
    /// Seconds between movers, taken in turn; or the two ends of a range.
    std::vector<float> spawnTiming{1, 3, 5, 2, 4};
    bool spawnTimeRange = false;
    std::string defaultWall = "wallOb";
    std::shared_ptr<const Aliases> aliases;
    std::vector<std::string> tiles;
    std::shared_ptr<TileMoverMeta> overrideMover;
    /// The name of the row's art, when it is not to be picked by kind.
    std::string overrideSVG;

private:
    void readKey(const std::string& key, const JsonValue& value, const Movers& movers);
    void setDirForThisSlice(std::string_view choices);
    void setMoverForThisSlice(std::shared_ptr<TileMoverMeta> mover);
    void chooseMoverByKind(const Movers& movers);
    void inheritFromMover();
    std::size_t tokenCount() const { return 2 * activeExtent + 1; }

    bool overrideSpeed = false;
    bool overrideSpawnTime = false;
    std::size_t spawnTimeIndex = 0;
};
