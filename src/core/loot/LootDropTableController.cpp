#include "core/loot/LootDropTableController.h"

#include "core/config/CommandDispatch.h"

void LootDropTableController::registerConfigsMethods() {
    clearAllTables();
    CommandDispatch& dispatcher = CommandDispatch::dispatcher();
    dispatcher.registerFunction("lootEntry", [](Command& row) { instance().addLootEntry(row); });
    dispatcher.registerFunction("chunkedLootEntry",
                                [](Command& row) { instance().addChunkedLootEntry(row); });
}
