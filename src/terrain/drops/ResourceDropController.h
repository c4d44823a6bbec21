#pragma once

#include "core/loot/LootDropTable.h"
#include "engine/scene/Component.h"

class GamePiece;
class LevelData;
class TerrainSlice;
class TerrainTile;
struct LevelItem;

/// Scatters stars and crystals on new rows, and keeps a run's pickups, those of the level file included,
/// within the level's caps.
class ResourceDropController : public engine::Component {
public:
    static void describe(engine::Type<ResourceDropController>& type);

    void LevelLoaded(const std::shared_ptr<const LevelData>& level);
    void NewSliceDropped(engine::Ref<TerrainSlice> slice);
    /// Counts the pickup on a tile's object, or takes it away when the run has had enough of its kind.
    void checkPickupPlaced(engine::Ref<engine::Object> pickup);
    void AttemptDropOnTile(TerrainTile& tile, TerrainSlice& slice);

private:
    enum class DropType { DROP, DOUBLE, NONE };

    /// How many pickups of one kind a run may have, and has had.
    struct Allowance {
        /// A run gets one more than its cap, and the levels' caps are set with that in mind.
        bool isSpent() const { return cap >= 0 && accepted > cap; }

        /// Below 0 there is none.
        int cap = -1;
        int accepted = 0;
    };

    void onFirstFrame() override;

    void useDropRates(std::string_view rates);
    void useResourcesOf(const LevelItem& level);
    int drawDropCount() const;
    GamePiece* pickupNamed(std::string_view name) const;

    /// The points of one drop on a row, of two and of none, for a level whose own cannot be read.
    int dropWeight = 10;
    int doubleDropWeight = 5;
    int noDropWeight = 100;
    /// The pickups that can be dropped, found by the names of their templates.
    std::vector<engine::Ref<GamePiece>> powerupList;

    /// Of `DropType` names.
    LootDropTable dropTable;
    /// Of pickup names.
    LootDropTable resourceTable;
    Allowance stars;
    Allowance crystals;
    bool removeStars = false;
};
