/*
 * Answers questions about the grid by scanning the rows in play for a row number and then looking
 * for a tile in that row. The finders for respawning and for tiles ahead build on these lookups:
 * they search upwards for a row or tile that will do, and judge a tile by who is to stand on it.
 * Nothing here adds, moves or removes rows.
 */
#include "core/collections/ListExtensions.h"
#include "engine/base/EnumNames.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/levels/SliceMeta.h"

namespace {

/// How far ahead of the storm someone comes back who fell behind.
constexpr int rowsAheadOfStorm = 5;

// Null counts as no finish, so the result of tileAt can be passed in unchecked.
bool isOnFinish(const TerrainTile* tile) {
    return tile && tile->parentSlice->terrainType() == TerrainType::finish;
}

bool isOnFirmGround(const TerrainTile& tile) {
    return tile.parentSlice->terrainType() == TerrainType::land || isOnFinish(&tile);
}

} // namespace

TerrainSlice* TerrainMachine::sliceAtIndex(int row) const {
    const auto found =
        std::ranges::find(activeSlices, row, [](const TerrainSlice* slice) { return slice->rowNumber; });
    return found == activeSlices.end() ? nullptr : found->get();
}

TerrainTile* TerrainMachine::tileAt(int x, int y) const {
    const TerrainSlice* slice = sliceAtIndex(y);
    return slice ? slice->tileAtGameboardPosition(x) : nullptr;
}

TerrainTile* TerrainMachine::tileAtXPosition(float worldX, int row) const {
    const TerrainSlice* slice = sliceAtIndex(row);
    return slice ? slice->tileAtXPos(worldX) : nullptr;
}

TerrainTile* TerrainMachine::FindEmptyTileOnSlice(const TerrainSlice& slice, bool centered,
                                                  bool forPlayer) const {
    // Column 0 is entered twice, and so gets twice as many drops.
    std::vector<TerrainTile*> candidates;
    // An active extent of 3 tries 0, 0, 1, -1, 2, -2, so the first candidate is the nearest to the
    // middle and a tie goes to the positive column.
    for (int distance = 0; distance < slice.meta->activeExtent; ++distance) {
        for (const int column : {distance, -distance}) {
            TerrainTile* tile = slice.tileAtGameboardPosition(column);
            if (tile && (forPlayer ? tile->playerCanOccupy() && hasWayOut(*tile) : tile->dropCanOccupy())) {
                candidates.push_back(tile);
            }
        }
    }
    return centered && !candidates.empty() ? candidates.front() : ListExtensions::PickRandom(candidates);
}

bool TerrainMachine::hasWayOut(const TerrainTile& tile) const {
    const auto isOpen = [&](int right, int up) {
        const TerrainTile* neighbour = tileAt(tile.xIndex + right, tile.yIndex + up);
        // A neighbour on a row that is not laid counts as closed.
        return neighbour && neighbour->playerCanOccupy();
    };
    return isOpen(-1, 0) || isOpen(1, 0) || isOpen(0, 1) || isOpen(0, -1);
}

TerrainSlice* TerrainMachine::FindNextSafeSlice(int startIndex, int maxRange) const {
    for (int row = startIndex; row < startIndex + maxRange; ++row) {
        TerrainSlice* slice = sliceAtIndex(row);
        if (!slice) {
            // A gap in the row numbers, which placeSliceAt leaves when it gets no row, does not
            // end the search.
            continue;
        }
        ZDebug::Log("[TerrainMachine] row {} is {}", row, engine::enumName(slice->terrainType()));
        if (!slice->IsSliceLethal()) {
            return slice;
        }
    }
    return nullptr;
}

TerrainTile* TerrainMachine::FindNextRespawnTile(int currentSlice, bool respawnCenter) const {
    const TerrainSlice* slice = FindNextSafeSlice(currentSlice + 1, visibleSliceCount);
    if (slice && respawnCenter && slice->terrainType() != TerrainType::finish) {
        // From row 10 with 21 visible, the first search covers 11 to 31 and this one 15 to 31. A
        // finish found first is kept, so that nobody comes back beyond it.
        slice = FindNextSafeSlice(currentSlice + rowsAheadOfStorm, visibleSliceCount + 1 - rowsAheadOfStorm);
    }
    if (!slice) {
        slice = sliceAtIndex(currentSlice);
    }
    return slice ? FindEmptyTileOnSlice(*slice, true, true) : nullptr;
}

TerrainTile* TerrainMachine::FindNextTileAhead(const TerrainTile* currentTile, int aheadCount, bool safeOnly,
                                               bool snapFinish) const {
    if (!currentTile) {
        return nullptr;
    }
    const int column = currentTile->xIndex;
    TerrainTile* target = tileAt(column, currentTile->yIndex + aheadCount);
    if (target && snapFinish) {
        // From row 3 with a target on row 8, this looks at 8 down to 4 and takes the finish
        // nearest the target.
        for (int row = target->yIndex; row > currentTile->yIndex; --row) {
            if (isOnFinish(tileAt(column, row))) {
                target = tileAt(column, row);
                break;
            }
        }
    }
    // Climbs the column one row at a time, so it ends at a tile that will do or, past the laid
    // rows, at null.
    while (target && !(target->playerCanOccupyAndLive() && (!safeOnly || isOnFirmGround(*target)))) {
        target = tileAt(column, target->yIndex + 1);
    }
    return target;
}
