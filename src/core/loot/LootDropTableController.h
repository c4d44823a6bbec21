#pragma once

#include "core/loot/NamedLootTables.h"

/// The loot tables that the configuration defines.
class LootDropTableController : public NamedLootTables<LootDropTable> {
public:
    LootDropTableController() : NamedLootTables("Loot") {}

    static LootDropTableController& instance() { return engine::service<LootDropTableController>(); }

    // TODO: registerConfigsMethods, which clears all tables and binds "lootEntry" and "chunkedLootEntry".
};
