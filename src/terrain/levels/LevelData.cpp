/*
 * Turns a level's JSON file into a `LevelData` and tells the running level which chunk and row
 * come next. `load` decodes the file, then `InitLevelData` hands the keys one by one to `readKey`,
 * so the order of the keys counts: rows are built with the movers read so far, and `chunkList` and
 * `chunkPool` each replace the list of chunks. The checks that span several keys run after the
 * last one. A `LevelFault` thrown on the way ends in `load`, which gives up the half-read level
 * for a bare field.
 */
#include "terrain/levels/LevelData.h"

#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "engine/resources/Resources.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/levels/LevelFault.h"
#include "terrain/levels/ValueString.h"
#include "terrain/movers/TileMoverMeta.h"
#include "terrain/pieces/GamePieceController.h"

#include <algorithm>

using namespace levelFile;

namespace {

/// One entry of a level's "chunkPool".
struct ChunkPoolData {
    // Keys match by a part of their name, and "chunk" is tried first, so a key such as
    // "chunkweight" would set the name. A key that matches nothing is skipped.
    explicit ChunkPoolData(const JsonObject& entry) {
        for (const auto& [key, value] : entry) {
            if (text::contains(key, "chunk")) {
                chunkName = value.toText();
            } else if (int* number = numberFor(key)) {
                *number = ValueString::intValue(value.toText());
            }
        }
    }

    int* numberFor(std::string_view key) {
        const std::pair<std::string_view, int*> numbers[] = {
            {"weight", &weight}, {"minIndex", &minIndex}, {"maxIndex", &maxIndex}, {"setIndex", &setIndex}};
        for (const auto& [word, number] : numbers) {
            if (text::contains(key, word)) {
                return number;
            }
        }
        return nullptr;
    }

    std::string chunkName;
    int weight = 0;
    int minIndex = 0;
    int maxIndex = 0;
    // Below zero means no fixed place: `InitChunkPool` then puts the chunk up for the random draw.
    int setIndex = -1;
};

/// Makes sure that resolving any of a level's tile aliases comes to an end.
class AliasCheck {
public:
    // The whole check runs in here, so a temporary object is enough, and `aliases` need only
    // outlive this call.
    explicit AliasCheck(const OrderedMap<std::string>& aliases) : aliases(aliases) {
        for (const auto& [alias, value] : aliases) {
            depthOf(alias);
        }
    }

private:
    static constexpr int maxDepth = 64;

    // Gives the longest chain of aliases below this one; a name that is no alias, or that stands
    // directly for a piece, counts 0. With a = "b:2,c", b = "c" and c = a piece, c gives 0, b
    // gives 1 and a gives 2.
    int depthOf(const std::string& alias) {
        const std::string* value = aliases.find(alias);
        if (!value || GamePieceController::pieceWithName(*value)) {
            return 0;
        }
        // An alias that many others share is walked once; without this, the work could double with
        // each layer of shared aliases.
        if (const int* known = depths.find(alias)) {
            return *known;
        }
        // `trail` holds the aliases entered but not yet finished, so meeting one again means a
        // circle.
        if (std::ranges::find(trail, alias) != trail.end()) {
            throw LevelFault("the tile alias \"{}\" resolves to itself", alias);
        }
        trail.push_back(alias);
        // Stops a long chain on the way down, before the recursion gets deep.
        refuseBeyond(static_cast<int>(trail.size()));
        int depth = 0;
        for (const WeightedName& item : readWeightedNames(*value)) {
            depth = std::max(depth, 1 + depthOf(item.name));
        }
        // The trail can be short where a remembered depth is large: a new alias over one of depth
        // 64 makes 65 with a single name on the trail. This must come before `pop_back`, as the
        // message reads `trail.front()`.
        refuseBeyond(depth);
        trail.pop_back();
        return depths.set(alias, depth);
    }

    void refuseBeyond(int depth) const {
        if (depth > maxDepth) {
            throw LevelFault("the tile alias \"{}\" goes through over {} others", trail.front(), maxDepth);
        }
    }

    const OrderedMap<std::string>& aliases;
    OrderedMap<int> depths;
    std::vector<std::string> trail;
};

// Runs ahead of the readers and over unknown keys too, so none of them meets a null. The path
// grows with each step down, as in "chunkData.a[1].b".
void refuseNulls(const JsonValue& value, const std::string& item) {
    if (value.isNull()) {
        throw LevelFault("\"{}\" is null", item);
    }
    if (const JsonObject* members = value.asObject()) {
        for (const auto& [key, member] : *members) {
            refuseNulls(member, fmt::format("{}.{}", item, key));
        }
    } else if (const JsonArray* elements = value.asArray()) {
        for (std::size_t index = 0; index < elements->size(); ++index) {
            refuseNulls((*elements)[index], fmt::format("{}[{}]", item, index));
        }
    }
}

// Takes the path without ".json". The caller may use `asObject()` on the result without a test.
JsonValue decodeFile(std::string_view path) {
    const std::optional<std::string> json = engine::resources::read(fmt::format("{}.json", path));
    if (!json) {
        throw LevelFault("there is no such file");
    }
    JsonValue decoded = GenericsJSONParser::JsonDecode(*json);
    if (!decoded.asObject()) {
        throw LevelFault("the file is not a JSON object");
    }
    return decoded;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole path.
// The result points into `path`.
std::string_view nameOfFile(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::shared_ptr<LevelData> bareField(std::string_view levelId) {
    auto level = std::make_shared<LevelData>();
    level->levelID = levelId;
    level->chunkMeta.set("bare", {std::make_shared<SliceMeta>()});
    // Listed twice because a level needs an opening chunk and one to follow it; both entries share
    // the one row.
    level->chunkList = {"bare", "bare"};
    return level;
}

} // namespace

// Never gives null. Only a `LevelFault` is caught here; other exceptions go on to the caller.
std::shared_ptr<LevelData> LevelData::load(std::string_view path) {
    try {
        auto level = std::make_shared<LevelData>();
        level->InitLevelData(*decodeFile(path).asObject());
        level->checkName(path);
        return level;
    } catch (const LevelFault& fault) {
        ZDebug::LogError("[LevelData] {}: {}", path, fault.what());
        return bareField(nameOfFile(path));
    }
}

// The rows are sound, so the level is played all the same, under the name of its file.
void LevelData::checkName(std::string_view path) {
    const auto catalogue = LevelSaveController::instance();
    // Without a catalogue, only the name of the file can confirm the id.
    if (text::equalsIgnoringCase(levelID, nameOfFile(path)) ||
        (catalogue && catalogue->GetLevelItem(levelID))) {
        return;
    }
    if (levelID.empty()) {
        ZDebug::LogError("[LevelData] {}: \"fileName\" is missing", path);
    } else {
        ZDebug::LogError("[LevelData] {}: \"fileName\" names the unknown level \"{}\"", path, levelID);
    }
    levelID = nameOfFile(path);
}

// Starts from a blank level, so nothing of an earlier one stays and a key that is absent keeps its
// default. After a throw the object is left partly filled.
void LevelData::InitLevelData(const JsonObject& levelBlob) {
    *this = {};
    for (const auto& [key, value] : levelBlob) {
        refuseNulls(value, key);
        readKey(key, value);
    }
    // Waits for all the keys, since `chunkList`, `chunkPool` and `chunkData` may refer to each
    // other in any order.
    checkChunkOrder();
    AliasCheck{tileAliases};
}

// Unknown keys are ignored. The "Override" spellings write the same field as the plain ones, so
// whichever stands later in the file wins.
void LevelData::readKey(const std::string& key, const JsonValue& value) {
    if (key == "fileName") {
        levelID = stringOf(value, key);
    } else if (key == "sliceAliases") {
        InitSliceAlias(objectOf(value, key));
    } else if (key == "tileAliases") {
        InitTileAlias(objectOf(value, key));
    } else if (key == "enemyMover") {
        InitEnemyMover(arrayOf(value, key));
    } else if (key == "chunkData") {
        InitChunkMeta(objectOf(value, key));
    } else if (key == "chunkList") {
        chunkList = textsOf(value, key);
    } else if (key == "chunkPool") {
        InitChunkPool(arrayOf(value, key));
    } else if (key == "genType" || key == "genTypeOverride") {
        genType = enumOf(stringOf(value, key), key, GenType::InfiniteRandom);
    } else if (key == "missionType" || key == "missionTypeOverride") {
        missionType = enumOf(stringOf(value, key), key, MissionType::Infinite);
    } else if (key == "missionLimit" || key == "missionLimitOverride") {
        missionLimit = MathfExtensions::parseInt(value.toText(), 0);
    } else if (key == "debug") {
        debug = MathfExtensions::parseBool(value.toText(), false);
    } else if (key == "startNarrative") {
        startNarrative = value.toText();
    } else if (key == "endNarrative") {
        endNarrative = value.toText();
    } else if (key == "characterList") {
        characterList = textsOf(value, key);
    } else if (key == "screenFX") {
        screenFXList = textsOf(value, key);
    }
}

void LevelData::InitSliceAlias(const JsonObject& aliases) {
    for (const auto& [kind, paths] : aliases) {
        sliceAliases.set(kind, textsOf(paths, "sliceAliases." + kind));
    }
}

void LevelData::InitTileAlias(const JsonObject& aliases) {
    for (const auto& [alias, value] : aliases) {
        tileAliases.set(alias, stringOf(value, "tileAliases." + alias));
    }
}

void LevelData::InitEnemyMover(const JsonArray& movers) {
    for (std::size_t index = 0; index < movers.size(); ++index) {
        const std::string item = fmt::format("enemyMover[{}]", index);
        const auto mover = std::make_shared<TileMoverMeta>(objectOf(movers[index], item));
        // The name is the key under which rows look the mover up, so it can't be empty.
        if (mover->name.empty()) {
            throw LevelFault("\"{}\" has no key that contains \"Mover\"", item);
        }
        enemyMover.set(mover->name, mover);
    }
}

void LevelData::InitChunkMeta(const JsonObject& chunks) {
    for (const auto& [name, slices] : chunks) {
        Chunk chunk;
        for (const JsonValue& slice : arrayOf(slices, "chunkData." + name)) {
            // One row is added per pass, so the size so far is also the index of the row at hand.
            const std::string item = fmt::format("chunkData.{}[{}]", name, chunk.size());
            const JsonObject& keys = objectOf(slice, item);
            try {
                chunk.push_back(std::make_shared<SliceMeta>(keys, enemyMover, name));
            } catch (const LevelFault& fault) {
                // Thrown anew to add which row it was, as the inner fault doesn't carry the index.
                throw LevelFault("in \"{}\", {}", item, fault.what());
            }
        }
        if (chunk.empty()) {
            throw LevelFault("the chunk \"{}\" has no rows", name);
        }
        chunkMeta.set(name, std::move(chunk));
    }
}

// Splits the entries: those with a `setIndex` wait for that count of chunks, the others go into
// the draw. Both kinds end up in `chunkList`, because chunks are handed out as places in it.
void LevelData::InitChunkPool(const JsonArray& entries) {
    randomChunkPool.emplace();
    for (const JsonValue& value : entries) {
        const ChunkPoolData entry(objectOf(value, fmt::format("chunkPool[{}]", pooledChunks.size())));
        if (entry.setIndex < 0) {
            // `emplace` keeps the first chunk of a given `setIndex`; a second one is logged and
            // the level goes on loading.
            randomChunkPool->addEntry(entry.chunkName, entry.weight, entry.maxIndex);
        } else if (!presetChunkPool.emplace(entry.setIndex, entry.chunkName).second) {
            ZDebug::LogError(
                "ERROR! - LevelData.InitChunkPool: chunkPool has more than one setIndex equal to "
                "{} - chunk:{} has not been added to level",
                entry.setIndex, entry.chunkName);
        }
        pooledChunks.push_back(entry.chunkName);
    }
    // Copied, not moved: `checkChunkOrder` still compares the pool with a `chunkList` that came
    // later.
    chunkList = pooledChunks;
}

// Each call starts a new table. Blank text leaves an empty table, which differs from having none.
void LevelData::InitPowerups(std::string_view weightedKeys) {
    powerUpTable.emplace();
    if (text::isBlank(weightedKeys)) {
        return;
    }
    for (WeightedName& item : readWeightedNames(weightedKeys)) {
        powerUpTable->addEntry(std::move(item.name), item.weight);
    }
}

// Whatever passes here can hand out rows for ever.
void LevelData::checkChunkOrder() {
    for (const std::string& name : chunkList) {
        if (!chunkMeta.contains(name)) {
            throw LevelFault("the chunk \"{}\" is missing from \"chunkData\"", name);
        }
    }
    // `GetNextRandomChunk` gives at least 1 when there is no pool, so a list of one chunk would be
    // overrun.
    if (!randomChunkPool || !IsRandom()) {
        if (chunkList.size() < 2) {
            throw LevelFault("\"chunkList\" is {}, but needs an opening chunk and at least one more",
                             text::bracketed(chunkList));
        }
        return;
    }
    // Presets answer only for their own counts; every other count needs something to draw.
    if (!randomChunkPool->tableForValue(0)) {
        throw LevelFault("\"chunkPool\" has no entry without \"setIndex\"");
    }
    // A later `chunkList` may have dropped a pooled chunk, and drawing that one would give -1.
    for (const std::string& name : pooledChunks) {
        if (indexOfChunk(name) < 0) {
            throw LevelFault("the chunk \"{}\" of \"chunkPool\" is missing from the later \"chunkList\"",
                             name);
        }
    }
}

// An empty list admits everyone; otherwise the name must match exactly, case included.
bool LevelData::IsCharacterValid(std::string_view charName) const {
    return characterList.empty() || std::ranges::find(characterList, charName) != characterList.end();
}

bool LevelData::IsSliceInChunk(std::string_view chunkId, int sliceIndex) const {
    const Chunk* chunk = chunkMeta.find(chunkId);
    return chunk && sliceIndex >= 0 && sliceIndex < std::ssize(*chunk);
}

bool LevelData::IsSliceInChunk(int chunkIndex, int sliceIndex) const {
    return chunkIndex >= 0 && chunkIndex < GetChunkListCount() &&
           IsSliceInChunk(chunkList[chunkIndex], sliceIndex);
}

// An unknown chunk is logged, but a row outside a known chunk quietly gives null.
std::shared_ptr<SliceMeta> LevelData::GetSlice(std::string_view chunkId, int sliceIndex) const {
    const Chunk* chunk = chunkMeta.find(chunkId);
    if (!chunk) {
        ZDebug::LogError("ERROR! - LevelData.GetSlice: There is no chunk data for chunkId:{} - It might have "
                         "only been declared in the chunkPool.",
                         chunkId);
    }
    return IsSliceInChunk(chunkId, sliceIndex) ? (*chunk)[sliceIndex] : nullptr;
}

std::shared_ptr<SliceMeta> LevelData::GetSlice(int chunkIndex, int sliceIndex) const {
    return chunkIndex >= 0 && chunkIndex < GetChunkListCount() ? GetSlice(chunkList[chunkIndex], sliceIndex)
                                                               : nullptr;
}

// In a pooled level, a preset for this count goes before the draw; -1 means that no table covers
// the count. Without a pool, five chunks give a place from 1 to 3, and two chunks give 1.
int LevelData::GetNextRandomChunk(int chunkCount) {
    if (!randomChunkPool) {
        // Neither the first chunk nor the last, unless there is no other.
        return 1 + static_cast<int>(LevelRand::index(std::max(1, GetChunkListCount() - 2)));
    }
    if (const auto preset = presetChunkPool.find(chunkCount); preset != presetChunkPool.end()) {
        return indexOfChunk(preset->second);
    }
    const LevelRandDropTable* table = randomChunkPool->tableForValue(chunkCount);
    return table ? indexOfChunk(table->pick()) : -1;
}

// Gives the first place of a name that is listed more than once, and -1 for one that isn't listed.
int LevelData::indexOfChunk(std::string_view chunkId) const {
    const auto found = std::ranges::find(chunkList, chunkId);
    return found == chunkList.end() ? -1 : static_cast<int>(found - chunkList.begin());
}
