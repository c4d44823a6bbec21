#pragma once

#include "core/loot/WeightedTable.h"
#include "core/random/OrvelRandom.h"
#include "core/text/Text.h"

#include <map>

struct LootEntry : LootWeight {
    using Item = std::string;

    LootEntry(std::string key, int points) : LootWeight{points}, lootKey(std::move(key)) {}
    const std::string& item() const { return lootKey; }

    std::string lootKey;
};

/// A weighted table of text keys that draws from `Random`.
template <class Random>
class BasicLootDropTable : public WeightedTable<LootEntry, Random> {
    using Base = WeightedTable<LootEntry, Random>;
    using Base::bagEntries;
    using Base::entries;

public:
    void clear() { *this = {}; }

    /// Shares the other table's entries instead of copying them.
    void addEntries(const BasicLootDropTable* other, bool resetBagNow) {
        if (!other) {
            return;
        }
        const auto added = other->entries; // `other` may be this table.
        entries.insert(entries.end(), added.begin(), added.end());
        this->recalculatePercentages();
        if (resetBagNow) {
            resetBag();
        }
    }

    /// Adds the key when no entry has it in any case.
    void updateEntry(std::string_view key, int points) {
        if (LootEntry* entry = entryWithKey(key)) {
            entry->lootPoints = points;
            this->recalculatePercentages();
        } else {
            this->addEntry(std::string(key), points);
        }
    }

    /// What is in the bag stays there.
    void removeEntriesFromTable(const std::vector<std::string>& keys) {
        Base::removeFrom(entries, keys);
        this->recalculatePercentages();
    }

    void resetBag() {
        bagEntries = entries;
        this->tableIsDirty = true;
        this->lastPick.reset();
    }

    int Count() { return static_cast<int>(this->allEntries().size()); }

    /// Also true when no entry has any chance.
    bool tableIsEmpty() const {
        return std::none_of(entries.begin(), entries.end(),
                            [](const auto& entry) { return entry->chance > 0; });
    }

    int weightForEntry(std::string_view key) const {
        const LootEntry* entry = entryWithKey(key);
        return entry ? entry->lootPoints : 0;
    }

    std::string ToString() const {
        std::vector<std::string> pieces;
        for (const auto& entry : entries) {
            pieces.push_back(fmt::format("\"{}\":{}", entry->lootKey, entry->lootPoints));
        }
        return "[" + text::join(pieces, ",") + "]";
    }

private:
    LootEntry* entryWithKey(std::string_view key) const {
        for (const auto& entry : entries) {
            if (text::equalsIgnoringCase(entry->lootKey, key)) {
                return entry.get();
            }
        }
        return nullptr;
    }
};

/// One `Table` for each threshold of some growing number, such as the distance travelled.
template <class Table>
class BasicChunkHolder {
public:
    void addEntry(std::string key, int points, int threshold) {
        chunkMap[threshold].addEntry(std::move(key), points);
    }

    /// The table of the smallest threshold at or above `value`, else of the largest; null without any.
    Table* tableForValue(int value) {
        if (chunkMap.empty()) {
            return nullptr;
        }
        const auto found = chunkMap.lower_bound(value);
        return found == chunkMap.end() ? &chunkMap.rbegin()->second : &found->second;
    }

private:
    std::map<int, Table> chunkMap;
};

using LootDropTable = BasicLootDropTable<OrvelRandom>;
using LootDropTableChunkHolder = BasicChunkHolder<LootDropTable>;
