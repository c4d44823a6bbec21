#pragma once

#include "terrain/levels/SliceMeta.h"

#include <map>
#include <optional>

/// One parsed level file; see docs/levels.md. "LevelLoaded" carries it as `std::shared_ptr<const LevelData>`.
class LevelData {
public:
    enum class GenType { InfiniteList, FiniteList, FiniteRandom, InfiniteRandom };
    enum class MissionType { ChunkLimit, SliceLimit, Infinite };

    using Names = std::vector<std::string>;
    using Chunk = std::vector<std::shared_ptr<SliceMeta>>;

    /// Reads the level at a path such as "LevelData/desertlevel01". A broken file is logged once, and gives
    /// an endless field of bare land.
    static std::shared_ptr<LevelData> load(std::string_view path);

    /// Reads the keys in the order they stand. Throws `LevelFault` for a level that could not be played.
    void InitLevelData(const JsonObject& levelBlob);
    /// Takes keys with optional points: "shield:3,magnet".
    void InitPowerups(std::string_view weightedKeys);

    bool IsInfinite() const { return genType == GenType::InfiniteList || genType == GenType::InfiniteRandom; }
    bool IsRandom() const { return genType == GenType::FiniteRandom || genType == GenType::InfiniteRandom; }
    bool IsCharacterValid(std::string_view charName) const;

    int GetChunkListCount() const { return static_cast<int>(chunkList.size()); }
    const SliceMeta::Movers& GetTileMovers() const { return enemyMover; }
    const OrderedMap<std::string>& GetTileAliases() const { return tileAliases; }
    const OrderedMap<Names>& GetSliceAliases() const { return sliceAliases; }
    const Names& GetScreenFXList() const { return screenFXList; }

    bool IsSliceInChunk(std::string_view chunkId, int sliceIndex) const;
    bool IsSliceInChunk(int chunkIndex, int sliceIndex) const;
    /// Null when there is no such row.
    std::shared_ptr<SliceMeta> GetSlice(std::string_view chunkId, int sliceIndex) const;
    std::shared_ptr<SliceMeta> GetSlice(int chunkIndex, int sliceIndex) const;
    /// The place in `chunkList` of the chunk that a random level plays after `chunkCount` others.
    int GetNextRandomChunk(int chunkCount);

    /// The level's id in the catalogue.
    std::string levelID;
    OrderedMap<Names> sliceAliases;
    OrderedMap<std::string> tileAliases;
    OrderedMap<Chunk> chunkMeta;
    SliceMeta::Movers enemyMover;
    Names chunkList;
    GenType genType = GenType::InfiniteList;
    MissionType missionType = MissionType::Infinite;
    int missionLimit = -1;
    bool debug = false;
    std::string startNarrative;
    std::string endNarrative;
    Names characterList;
    Names screenFXList;
    std::optional<LootDropTable> powerUpTable;

private:
    void readKey(const std::string& key, const JsonValue& value);
    void InitSliceAlias(const JsonObject& aliases);
    void InitTileAlias(const JsonObject& aliases);
    void InitChunkMeta(const JsonObject& chunks);
    void InitEnemyMover(const JsonArray& movers);
    void InitChunkPool(const JsonArray& entries);

    void checkChunkOrder();
    void checkName(std::string_view path);
    int indexOfChunk(std::string_view chunkId) const;

    /// The chunks that stand at a fixed place in a pooled level.
    std::map<int, std::string> presetChunkPool;
    std::optional<LevelRandDropTableChunkHolder> randomChunkPool;
    /// Every chunk that the pool names, whatever has since become of `chunkList`.
    Names pooledChunks;
};
