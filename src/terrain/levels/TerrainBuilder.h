#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "terrain/grid/TerrainType.h"

#include <map>
#include <span>

class LevelData;
class SliceMeta;
struct GamePieceAlias;

/// Loads the run's level and hands out its rows in the order they are played, with finish rows after the end.
class TerrainBuilder : public engine::Component {
public:
    static void describe(engine::Type<TerrainBuilder>& type);

    void bootstrap() { reset(); }
    /// Reads the run's level anew, posts "LevelLoaded" and starts again at the first row.
    void reset();
    /// The same for a given level; an empty id stands for `defaultLevel`.
    void startLevel(std::string_view levelId);

    /// The next row, or null. With `overrideDir`, one without a direction gets left for `dirDefault`, else
    /// right.
    std::shared_ptr<SliceMeta> GetNextSliceMeta(bool dirDefault, bool overrideDir);

    /// The row art of that name, or else some land.
    engine::Art assetForTerrain(std::string_view name) const;
    engine::Art assetForTerrain(TerrainType type) const;

    /// Of the row handed out last, counted from 0.
    int GetNextSliceIndex() const { return progress.sliceCount - 1; }
    /// Null before the first level is loaded.
    const LevelData* GetCurrLevel() const { return currLevel.get(); }
    const std::vector<GamePieceAlias>* GetGamePieceList() const { return gamePieceList.get(); }

    int maxTileWidth = 19;
    /// The path of the level that is loaded while the run has none, such as "LevelData/desertlevel01".
    std::string defaultLevel;
    /// Open finish rows after the end. The rows after those are walled.
    int minimumFinishSlices = 0;
    /// Whether the walled rows are land, of which the first `emptyLandsAfterFinish` stay open.
    bool cutOffFinishSlices = false;
    int emptyLandsAfterFinish = 1;

private:
    /// How far the hand-out has come since the level was loaded.
    struct Progress {
        int sliceCount = 0;
        int chunkCount = 0;
        int chunkIndex = 0;
        int nextSliceInChunk = 0;
        int finishesDropped = 0;
        int emptyLandsDropped = 0;
    };

    void loadJSON(std::string_view levelId);
    void loadAliases();
    std::shared_ptr<SliceMeta> nextSliceOfLevel();
    void updateChunkIndex();
    bool levelHasEnded() const;
    std::shared_ptr<SliceMeta> closingRow(const SliceMeta& replaced);
    std::span<const engine::Art> looksOf(TerrainType type) const;

    std::shared_ptr<LevelData> currLevel;
    Progress progress;
    /// By kind of row. A kind for which a level lists nothing keeps the art of the level before.
    std::map<TerrainType, std::vector<engine::Art>> rowArt;
    std::shared_ptr<const std::vector<GamePieceAlias>> gamePieceList;
};
