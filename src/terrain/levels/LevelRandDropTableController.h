#pragma once

#include "core/config/CommandDispatch.h"
#include "core/loot/NamedLootTables.h"
#include "terrain/levels/LevelRand.h"

/// Named tables that draw from `LevelRand`.
class LevelRandDropTableController : public NamedLootTables<LevelRandDropTable> {
public:
    LevelRandDropTableController() : NamedLootTables("LevelRand") {}

    static LevelRandDropTableController& instance() {
        return engine::service<LevelRandDropTableController>();
    }

    /// The boot does not call this, since it would take "lootEntry" away from the loot tables.
    void registerConfigsMethods() {
        clearAllTables();
        CommandDispatch& dispatcher = CommandDispatch::dispatcher();
        dispatcher.registerFunction("lootEntry", [](Command& row) { instance().addLootEntry(row); });
        dispatcher.registerFunction("chunkedLevelRandEntry", [](Command& row) {
            if (row.hasArg(4)) {
                instance().addChunkedLootEntry(row);
            } else {
                row.setError(
                    "syntax error. chunkedLevelRandEntry <tableName> <chunk> <lootKey> <chancePoints>");
            }
        });
    }
};
