/*
 * Supplies the field with rows from the loaded level. Starting a level resets the counters, loads
 * the file and then rebuilds row art and piece aliases from it. Each request takes the level's
 * next row, replaces it with a closing row once the mission limit is passed, and fills in width,
 * direction, art and aliases. All of this runs on the counters in `progress`, so a request is
 * never repeatable: it moves the level on.
 */
#include "terrain/levels/TerrainBuilder.h"

#include "core/collections/ListExtensions.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "run/control/GameplayControl.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/levels/LevelData.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceController.h"

#include <algorithm>

namespace {

/// Finish and train rows have one picture; the other kinds pick among theirs.
bool hasOneLook(TerrainType type) {
    return type == TerrainType::finish || type == TerrainType::train;
}

void reportLevelStart(std::string_view levelId) {
    const auto analytics = MirelayAnalyticsController::instance();
    if (!analytics) {
        return;
    }
    if (levelId == "futurelevel01" || levelId == "futurelevel02" || levelId == "futurelevel03") {
        analytics->logTutorialLevelStarted(levelId);
    } else if (levelId == "desertlevel01") {
        analytics->logFirstDesertLevelStarted();
    }
}

} // namespace

void TerrainBuilder::describe(engine::Type<TerrainBuilder>& type) {
    type.field("maxTileWidth", &TerrainBuilder::maxTileWidth);
    type.field("defaultLevel", &TerrainBuilder::defaultLevel);
    type.field("minimumFinishSlices", &TerrainBuilder::minimumFinishSlices);
    type.field("cutOffFinishSlices", &TerrainBuilder::cutOffFinishSlices);
    type.field("emptyLandsAfterFinish", &TerrainBuilder::emptyLandsAfterFinish);
}

void TerrainBuilder::reset() {
    const auto run = GameplayControl::instance();
    // Without a running game the id is empty, which selects `defaultLevel`.
    startLevel(run ? run->GetCurrLevel() : std::string());
}

void TerrainBuilder::startLevel(std::string_view levelId) {
    progress = {};
    loadJSON(levelId);
    // Reads `currLevel`, so it must follow `loadJSON`. "LevelLoaded" is therefore posted before
    // the aliases are rebuilt.
    loadAliases();
}

void TerrainBuilder::loadJSON(std::string_view levelId) {
    ZDebug::Log("CURRLEVEL: {}", levelId);
    // An id gets the folder put before it, while `defaultLevel` is already a full path.
    currLevel = LevelData::load(levelId.empty() ? defaultLevel : fmt::format("LevelData/{}", levelId));
    NotificationServer::postNotification("LevelLoaded", std::shared_ptr<const LevelData>(currLevel));
    reportLevelStart(levelId);
}

void TerrainBuilder::loadAliases() {
    for (const auto& [kindName, paths] : currLevel->sliceAliases) {
        const std::optional<TerrainType> kind = engine::enumNamed<TerrainType>(kindName);
        if (kind && !paths.empty()) {
            // The check for empty `paths` makes `begin() + 1` valid. A train kind that lists three
            // paths keeps only the first.
            const auto end = hasOneLook(*kind) ? paths.begin() + 1 : paths.end();
            std::vector<engine::Art>& looks = rowArt[*kind];
            looks.clear();
            std::transform(paths.begin(), end, std::back_inserter(looks),
                           [](const std::string& path) { return engine::Art(path); });
        }
    }

    auto aliases = std::make_shared<SliceMeta::Aliases>();
    for (const auto& [alias, value] : currLevel->tileAliases) {
        // The piece is null when the value names none; `SliceMeta` then reads the raw text as an
        // expression.
        aliases->push_back({alias, value, GamePieceController::pieceWithName(value)});
    }
    // A new list replaces the old one instead of changing it, so rows already handed out keep the
    // aliases they were given.
    gamePieceList = std::move(aliases);
}

std::shared_ptr<SliceMeta> TerrainBuilder::GetNextSliceMeta(bool dirDefault, bool overrideDir) {
    std::shared_ptr<SliceMeta> meta = currLevel ? nextSliceOfLevel() : nullptr;
    if (!meta) {
        ZDebug::LogError("NO SLICE META!");
        return nullptr;
    }
    // Tested after the counters have moved, so the row just taken is the one that gets replaced.
    // The level goes on advancing behind the closing rows.
    if (levelHasEnded()) {
        meta = closingRow(*meta);
    }
    meta->tileCount = maxTileWidth;
    if (meta->direction == 0 && overrideDir) {
        meta->direction = dirDefault ? -1 : 1;
    }
    // A finish row is copied from the row it replaces and may carry that row's art name, which
    // must not win over the finish art.
    const bool namesItsArt = !meta->overrideSVG.empty() && meta->terrainType != TerrainType::finish;
    meta->sliceSVG = namesItsArt ? assetForTerrain(meta->overrideSVG) : assetForTerrain(meta->terrainType);
    meta->aliases = gamePieceList;
    return meta;
}

std::shared_ptr<SliceMeta> TerrainBuilder::nextSliceOfLevel() {
    ++progress.sliceCount;
    // In a chunk of 3 rows, indices 0, 1 and 2 are handed out; index 3 is not in the chunk, so the
    // next chunk starts at row 0.
    if (!currLevel->IsSliceInChunk(progress.chunkIndex, progress.nextSliceInChunk)) {
        updateChunkIndex();
    }
    return currLevel->GetSlice(progress.chunkIndex, progress.nextSliceInChunk++);
}

void TerrainBuilder::updateChunkIndex() {
    ++progress.chunkCount;
    progress.nextSliceInChunk = 0;
    if (currLevel->IsRandom()) {
        // The count is raised first, so the first random pick is asked for with 1. The opening
        // chunk is index 0 and does not pass through here.
        progress.chunkIndex = currLevel->GetNextRandomChunk(progress.chunkCount);
    } else if (++progress.chunkIndex >= currLevel->GetChunkListCount()) {
        progress.chunkIndex = 1; // The opening chunk is played only once.
    }
}

bool TerrainBuilder::levelHasEnded() const {
    switch (currLevel->missionType) {
    case LevelData::MissionType::ChunkLimit:
        // The opening chunk has count 0, so a limit of 3 plays it and three more; the end comes
        // when the count reaches 4.
        return !currLevel->IsInfinite() && currLevel->missionLimit < progress.chunkCount;
    case LevelData::MissionType::SliceLimit:
        // The count already includes the current row: with a limit of 20, row 21 is the first to
        // be replaced.
        return currLevel->missionLimit < progress.sliceCount;
    default:
        return false;
    }
}

std::shared_ptr<SliceMeta> TerrainBuilder::closingRow(const SliceMeta& replaced) {
    // With 2 finish slices, `cutOffFinishSlices` set and 1 empty land, the rows are two open
    // finishes, one open land and then walled land without end.
    if (progress.finishesDropped < minimumFinishSlices) {
        ++progress.finishesDropped;
        return std::make_shared<SliceMeta>(replaced, TerrainType::finish, false);
    }
    if (!cutOffFinishSlices) {
        return std::make_shared<SliceMeta>(replaced, TerrainType::finish, true);
    }
    const bool isOpen = progress.emptyLandsDropped < emptyLandsAfterFinish;
    progress.emptyLandsDropped += isOpen ? 1 : 0;
    return std::make_shared<SliceMeta>(replaced, TerrainType::land, !isOpen);
}

engine::Art TerrainBuilder::assetForTerrain(std::string_view name) const {
    using enum TerrainType;
    // If two kinds list art of the same name, the earlier kind in this order wins.
    for (const TerrainType kind : {train, finish, land, water, road, chasm, overrideSVG}) {
        for (const engine::Art& art : looksOf(kind)) {
            if (art.name() == name) {
                return art;
            }
        }
    }
    return assetForTerrain(land);
}

engine::Art TerrainBuilder::assetForTerrain(TerrainType type) const {
    const std::span<const engine::Art> looks = looksOf(type);
    return hasOneLook(type) && !looks.empty() ? looks.front() : ListExtensions::PickRandom(looks);
}

std::span<const engine::Art> TerrainBuilder::looksOf(TerrainType type) const {
    // Uses `find` because `[]` would add an entry for a kind that has no art, and cannot be used
    // in a const method.
    const auto found = rowArt.find(type);
    return found == rowArt.end() ? std::span<const engine::Art>() : found->second;
}
