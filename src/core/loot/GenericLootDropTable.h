#pragma once

#include "core/loot/WeightedTable.h"
#include "core/random/OrvelRandom.h"

template <class T>
struct GenericLootEntry : LootWeight {
    using Item = T;

    GenericLootEntry(T object, int points) : LootWeight{points}, lootObject(std::move(object)) {}
    const T& item() const { return lootObject; }

    T lootObject;
};

/// A weighted table of handles or other comparable values.
template <class T>
class GenericLootDropTable : public WeightedTable<GenericLootEntry<T>, OrvelRandom> {
public:
    /// The last pick is remembered.
    void clear() {
        this->entries.clear();
        this->bagEntries.clear();
        this->tableIsDirty = true;
    }

    void resetBag() { this->bagEntries = this->entries; }
    bool tableIsEmpty() const { return this->entries.empty(); }
};
