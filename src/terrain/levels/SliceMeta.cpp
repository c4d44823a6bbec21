/*
 * Turns one row of a level file into a terrain kind, tile tokens, speed and spawn timing, then
 * answers which piece stands in a column or crosses the row next. Construction reads the keys,
 * checks the token count, picks a mover by kind if none was set, and last takes from the mover
 * what the row left open. Tokens are looked up in `aliases`, which is set after construction;
 * until then an alias lookup gives null. Choices made while reading and draws from weighted lists
 * use `LevelRand`, so adding or reordering one shifts the later rows of a seeded run.
 */
#include "terrain/levels/SliceMeta.h"

#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "state/time/TimeController.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/levels/LevelFault.h"
#include "terrain/levels/ValueString.h"
#include "terrain/movers/TileMoverMeta.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceController.h"

#include <algorithm>

namespace {

/// What the name of a mover must hold for rows of this kind to choose it.
std::string_view moverWordFor(TerrainType type) {
    if (isLethal(type)) {
        return "platform";
    }
    return type == TerrainType::train ? "train" : "enemy";
}

} // namespace

SliceMeta::SliceMeta(const JsonObject& slice, const Movers& movers, std::string chunkName)
    : chunkOwner(std::move(chunkName)) {
    for (const auto& [key, value] : slice) {
        readKey(key, value, movers);
    }
    // Nothing stands on a road, so it may leave its tiles out.
    if (tiles.size() < tokenCount() && !(terrainType == TerrainType::road && tiles.empty())) {
        // With `activeExtent` 5 a row needs 2 * 5 + 1 = 11 tokens. Extra tokens are accepted, but
        // `pieceForPosition` never reaches them. A road with 1 to 10 tokens still fails.
        throw LevelFault("\"tiles\" has {} tokens and needs {}", tiles.size(), tokenCount());
    }
    if (!overrideMover) {
        chooseMoverByKind(movers);
    }
    // Must come last: only after all keys are read is it known which values the row sets itself
    // and which mover it has.
    inheritFromMover();
}

// Starts from a full copy, so the new row keeps the mover, speed and timing of the row it
// replaces.
SliceMeta::SliceMeta(const SliceMeta& copyMeta, TerrainType terrainOverride, bool populateTiles)
    : SliceMeta(copyMeta) {
    terrainType = terrainOverride;
    tiles.assign(std::max(tiles.size(), tokenCount()), populateTiles ? "wallOb" : ".");
}

void SliceMeta::readKey(const std::string& key, const JsonValue& value, const Movers& movers) {
    const std::string valueText = value.toText();
    // An empty value keeps the default and leaves the override flag unset, so the mover can still
    // supply that value.
    if (valueText.empty()) {
        return;
    }
    if (key == "terrainType") {
        terrainType = levelFile::enumOf(valueText, key, TerrainType::overrideSVG);
    } else if (key == "tiles") {
        tiles = levelFile::textsOf(value, key);
    } else if (key == "direction") {
        setDirForThisSlice(valueText);
    } else if (key == "speed") {
        // A range such as "2..5" is drawn once here, so the row keeps one speed.
        speed = ValueString::floatValue(valueText);
        overrideSpeed = true;
    } else if (key == "spawnTiming") {
        readSpawnTiming(valueText, spawnTiming, spawnTimeRange);
        overrideSpawnTime = true;
    } else if (key == "defaultWall") {
        defaultWall = valueText;
    } else if (key == "overrideSVG") {
        overrideSVG = valueText;
    } else if (key == "overrideMover") {
        // An unknown name leaves `overrideMover` unset, and the constructor then chooses by kind.
        if (const auto* mover = movers.find(valueText)) {
            setMoverForThisSlice(*mover);
        }
    } else {
        ZDebug::Log("Failed to JSON key: '{}' into SliceMeta", key);
    }
}

void SliceMeta::setDirForThisSlice(std::string_view choices) {
    // "-1,1" draws one of the two when the row is read. A single value takes no draw, so it does
    // not advance `LevelRand`.
    const std::vector<std::string> parts = text::split(choices, ",");
    direction = MathfExtensions::parseFloat(parts[parts.size() > 1 ? LevelRand::index(parts.size()) : 0], 0);
}

void SliceMeta::chooseMoverByKind(const Movers& movers) {
    // A land row has a mover only if it names one.
    if (terrainType == TerrainType::land) {
        return;
    }
    std::vector<std::shared_ptr<TileMoverMeta>> fitting;
    for (const auto& [name, mover] : movers) {
        // The word may stand anywhere in the name: for "enemy", both "enemyA" and "enemyB" fit and
        // one is drawn. If none fits, the row keeps its own speed and timing.
        if (text::contains(name, moverWordFor(terrainType))) {
            fitting.push_back(mover);
        }
    }
    if (!fitting.empty()) {
        setMoverForThisSlice(fitting[LevelRand::index(fitting.size())]);
    }
}

void SliceMeta::setMoverForThisSlice(std::shared_ptr<TileMoverMeta> mover) {
    overrideMover = std::move(mover);
    // The rows share the mover, so the last one read chooses the piece for all of them.
    GamePiece* named = GamePieceController::pieceWithName(overrideMover->prefabExp);
    // The whole text is tried as a piece name first. Otherwise "carA:3,carB" is drawn as a
    // weighted list of piece names. Text without a comma ends in an alias lookup, which finds
    // nothing during construction, so `nextMovingPiece` uses its fallbacks.
    overrideMover->prefabChoice = named ? named : pieceWithExpression(overrideMover->prefabExp, true);
}

void SliceMeta::inheritFromMover() {
    // The flags decide, not the values, since a row may state a speed that equals the default.
    if (overrideMover && !overrideSpawnTime) {
        spawnTiming = overrideMover->spawnTiming;
        spawnTimeRange = overrideMover->spawnTimeRange;
    }
    if (overrideMover && !overrideSpeed) {
        speed = overrideMover->speed;
    }
}

GamePiece* SliceMeta::pieceForPosition(int position) const {
    if (terrainType == TerrainType::road) {
        return nullptr;
    }
    // Columns -5 to 5 map to tokens 0 to 10, so column 0 reads token 5, and column 6 gets the
    // default wall.
    return std::abs(position) > activeExtent ? defaultWallPiece() : evaluateTile(position + activeExtent);
}

GamePiece* SliceMeta::evaluateTile(int tileIndex) const {
    return tileIndex >= 0 && tileIndex < std::ssize(tiles) ? pieceWithExpression(tiles[tileIndex]) : nullptr;
}

GamePiece* SliceMeta::defaultWallPiece() const {
    if (isLethal(terrainType) || terrainType == TerrainType::train) {
        return nullptr;
    }
    GamePiece* named = GamePieceController::pieceWithName(defaultWall);
    return named ? named : pieceWithAlias(defaultWall);
}

GamePiece* SliceMeta::pieceWithAlias(std::string_view alias) const {
    if (!aliases) {
        return nullptr;
    }
    const auto found = std::ranges::find(*aliases, alias, &GamePieceAlias::alias);
    if (found == aliases->end()) {
        return nullptr;
    }
    // An alias may stand for a list of other aliases, which are looked up in turn. The recursion
    // stops at a piece, an unknown name or blank text, so aliases must not lead back to
    // themselves.
    return found->piece ? found->piece.get() : pieceWithExpression(found->raw);
}

GamePiece* SliceMeta::pieceWithExpression(std::string_view expression, bool useName) const {
    if (text::isBlank(expression)) {
        return nullptr;
    }
    if (!text::contains(expression, ",")) {
        // Without a comma there is nothing to draw: "rock:3" is looked up as "rock", and `useName`
        // has no effect.
        return pieceWithAlias(expression.substr(0, expression.find(':')));
    }
    LevelRandDropTable table;
    for (WeightedName& item : readWeightedNames(expression)) {
        // "rock:3,cactus" adds rock with weight 3 and cactus with weight 1.
        table.addEntry(std::move(item.name), item.weight);
    }
    const std::string drawn = table.pick();
    return useName ? GamePieceController::pieceWithName(drawn) : pieceWithAlias(drawn);
}

GamePiece* SliceMeta::nextMovingPiece() const {
    if (overrideMover && overrideMover->prefabChoice) {
        return overrideMover->prefabChoice;
    }
    if (!carriesMovers(terrainType)) {
        return GamePieceController::randomLandPiece();
    }
    // The level must define these aliases, or the row gets no moving piece.
    return pieceWithAlias(isLethal(terrainType) ? "platformMover" : "enemyMover");
}

GamePiece* SliceMeta::nextTrainWarningPiece() const {
    if (overrideMover && !overrideMover->warningPrefab.empty()) {
        // A name that matches no piece gives null, with no fallback to a random train piece.
        return GamePieceController::pieceWithName(overrideMover->warningPrefab);
    }
    return GamePieceController::randomTrainPiece();
}

GamePiece* SliceMeta::nextPiece() const {
    switch (terrainType) {
    case TerrainType::road:
        return GamePieceController::randomRoadPiece();
    case TerrainType::water:
    case TerrainType::chasm:
        return GamePieceController::randomWaterPiece();
    case TerrainType::train:
        return GamePieceController::randomTrainPiece();
    default:
        return GamePieceController::randomLandPiece();
    }
}

float SliceMeta::nextSpawnTime() {
    if (spawnTimeRange) {
        return engine::random::range(spawnTiming.front(), spawnTiming.back());
    }
    // The default list gives 1, 3, 5, 2, 4 and then 1 again. The list must not be empty. Field
    // rows that share this object also share the index, so they take turns through one list.
    if (spawnTimeIndex >= spawnTiming.size()) {
        spawnTimeIndex = 0;
    }
    return spawnTiming[spawnTimeIndex++];
}

void SliceMeta::moveTile(TerrainTile& movingTile) const {
    moveTile(movingTile, engine::time::delta() * TimeController::relativeTimeScale());
}

void SliceMeta::moveTile(TerrainTile& movingTile, float timeStep) const {
    engine::Object& object = movingTile.object();
    // Speed 5 with direction -1 over 0.1 seconds moves the tile by -0.5 in x.
    object.setLocalPosition(object.localPosition() + engine::Vec3(speed * direction * timeStep, 0, 0));
}
