#pragma once

#include "core/loot/NamedLootTables.h"

/// The loot tables that the configuration defines.
class LootDropTableController : public NamedLootTables<LootDropTable> {
public:
    LootDropTableController() : NamedLootTables("Loot") {}

    static LootDropTableController& instance() { return engine::service<LootDropTableController>(); }

    /// Empties every table, and registers the commands "lootEntry" and "chunkedLootEntry" that fill them.
    void registerConfigsMethods();
};
