/*
 * Fills two weighted tables when a level loads, then draws from them for each new row: first how
 * many pickups it gets, then which kind goes on each empty tile. Drawn names are turned into
 * templates through `powerupList`. Dropping and counting are separate: the counters rise only in
 * `checkPickupPlaced`, on a notification, and `AttemptDropOnTile` merely reads them. A level has
 * to be loaded first, since rows get nothing while `resourceTable` is empty.
 */
#include "terrain/drops/ResourceDropController.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "engine/base/EnumNames.h"
#include "run/powerups/PowerupBehaviour.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/levels/LevelData.h"
#include "terrain/pieces/GamePiece.h"

using MathfExtensions::parseInt;

namespace {

constexpr int firstRowWithDrops = 12;
// Both names must equal those of templates in `powerupList`, or the draw finds no pickup.
constexpr const char* starName = "world_1_pickup_star";
constexpr const char* crystalName = "world_1_pickup_crystal";

// A missing piece, powerup or data counts as no match, so callers can pass a null piece.
bool isPickupOf(const GamePiece* piece, PowerupType type) {
    const PowerupBehaviour* powerup = piece ? piece->GetPowerup() : nullptr;
    return powerup && powerup->GetData() && powerup->GetData()->type == type;
}

} // namespace

void ResourceDropController::describe(engine::Type<ResourceDropController>& type) {
    type.field("dropWeight", &ResourceDropController::dropWeight);
    type.field("doubleDropWeight", &ResourceDropController::doubleDropWeight);
    type.field("noDropWeight", &ResourceDropController::noDropWeight);
    type.field("powerupList", &ResourceDropController::powerupList);
}

void ResourceDropController::onFirstFrame() {
    NotificationServer::addObserver(*this, "NewSliceDropped", &ResourceDropController::NewSliceDropped);
    NotificationServer::addObserver(*this, "LevelLoaded", &ResourceDropController::LevelLoaded);
    NotificationServer::addObserver(*this, "PickupPlacedInLevel", &ResourceDropController::checkPickupPlaced);
}

void ResourceDropController::LevelLoaded(const std::shared_ptr<const LevelData>& level) {
    // Cleared before the null check, so that without a level the rows stay free of drops.
    resourceTable.clear();
    if (!level) {
        return;
    }
    // A fresh allowance has the cap -1, which means no limit, and a count of 0. Levels that are
    // not in the catalogue keep it so.
    stars = {};
    crystals = {};
    removeStars = false;
    if (const LevelItem* item = LevelSaveController::instance()->GetLevelItem(level->levelID)) {
        useDropRates(item->dropRatesRaw);
        useResourcesOf(*item);
    } else if (level->powerUpTable) {
        resourceTable.addEntries(&*level->powerUpTable, true);
    }
}

void ResourceDropController::useDropRates(std::string_view rates) {
    std::vector<std::string> points = text::split(rates, ",");
    // Pads a short list with empty texts, so that the three reads below stay in range, and cuts
    // off anything after the third. With the default weights, "20,x" gives 20, 5 and 100.
    points.resize(3);
    const auto add = [this](DropType type, int weight) {
        // `drawDropCount` turns these names back into the enum, so both sides must use the same
        // spelling.
        dropTable.addEntry(std::string(engine::enumName(type)), weight);
    };
    dropTable.clear();
    add(DropType::DROP, parseInt(points[0], dropWeight));
    add(DropType::DOUBLE, parseInt(points[1], doubleDropWeight));
    add(DropType::NONE, parseInt(points[2], noDropWeight));
}

void ResourceDropController::useResourcesOf(const LevelItem& level) {
    // Takes both the level's argument and an earlier completion. Stars then get no entry in the
    // table, and `checkPickupPlaced` clears those placed by other means.
    removeStars = level.levelHasArg("nostarsifdone") &&
                  LevelSaveController::instance()->IsLevelCompleted(level.levelId);
    if (!removeStars) {
        // A weight that cannot be read counts as 0.
        resourceTable.addEntry(starName, parseInt(level.starDropWeightRaw, 0));
        stars.cap = level.maxStarDrop;
    }
    resourceTable.addEntry(crystalName, parseInt(level.crystalDropWeightRaw, 0));
    crystals.cap = level.maxCrystalDrop;
}

void ResourceDropController::NewSliceDropped(engine::Ref<TerrainSlice> slice) {
    if (resourceTable.tableIsEmpty()) {
        ZDebug::LogWarning("No Powerups for this Level");
        return;
    }
    if (!slice) {
        ZDebug::LogWarning("New Slice Dropped is null?!");
        return;
    }
    if (slice->rowNumber < firstRowWithDrops) {
        return;
    }
    for (int left = drawDropCount(); left > 0; --left) {
        // Asked again for each pickup, because the one before may have filled a tile. When none is
        // left, the rest of the row's drops are given up.
        TerrainTile* tile = TerrainMachine::instance()->FindEmptyTileOnSlice(*slice, false, false);
        if (!tile) {
            ZDebug::LogWarning("Slice: {} has no empty tiles?", slice->object().name());
            return;
        }
        AttemptDropOnTile(*tile, *slice);
    }
}

int ResourceDropController::drawDropCount() const {
    // A name that matches no `DropType` counts as no drop.
    switch (engine::enumNamed<DropType>(dropTable.pick()).value_or(DropType::NONE)) {
    case DropType::DROP:
        return 1;
    case DropType::DOUBLE:
        return 2;
    default:
        return 0;
    }
}

void ResourceDropController::AttemptDropOnTile(TerrainTile& tile, TerrainSlice& slice) {
    const std::string name = resourceTable.dropLoot(true);
    GamePiece* pickup = pickupNamed(name);
    if (!pickup) {
        ZDebug::LogWarning("The resource: {} does not exist in the powerupList", name);
        return;
    }
    // A star too many becomes a crystal. With a cap of 2, stars pass while 0, 1 or 2 are accepted,
    // and are replaced from 3 on.
    if (isPickupOf(pickup, PowerupType::STAR) && stars.isSpent()) {
        pickup = pickupNamed(crystalName);
    }
    // Tested after the exchange, so that a crystal standing in for a star obeys the crystals' cap
    // too. The exchange can also give null, which the next line catches.
    const bool isSpent = isPickupOf(pickup, PowerupType::CRYSTAL) && crystals.isSpent();
    if (!pickup || isSpent || slice.terrainType() == TerrainType::chasm) {
        return;
    }
    tile.reset(pickup, slice, tile.xIndex, tile.yIndex);
    if (slice.terrainType() == TerrainType::water) {
        tile.SetFatal(); // A pickup is nothing to stand on.
    }
}

GamePiece* ResourceDropController::pickupNamed(std::string_view name) const {
    for (GamePiece* pickup : powerupList) {
        if (pickup && pickup->object().name() == name) {
            return pickup;
        }
    }
    return nullptr;
}

void ResourceDropController::checkPickupPlaced(engine::Ref<engine::Object> pickup) {
    TerrainTile* tile = pickup ? pickup->get<TerrainTile>() : nullptr;
    if (!tile) {
        return;
    }
    if (isPickupOf(tile->gamePiece, PowerupType::STAR)) {
        // `removeStars` needs its own test, as the stars' cap is then left at no limit.
        if (removeStars || stars.isSpent()) {
            ZDebug::Log("CLEAR STAR!");
            tile->PickupPowerup();
        } else {
            // Only pickups that stay are counted; one that is taken away leaves the number as it
            // is.
            ++stars.accepted;
        }
    } else if (isPickupOf(tile->gamePiece, PowerupType::CRYSTAL)) {
        if (crystals.isSpent()) {
            tile->PickupPowerup();
        } else {
            ++crystals.accepted;
        }
    }
}
