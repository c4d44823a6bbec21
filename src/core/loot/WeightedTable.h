#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The share that one entry has of a table.
struct LootWeight {
    int lootPoints = 0;
    /// Of the table or bag that last worked it out. Tables can share an entry.
    float chance = 0;

    bool isZeroChance() const { return chance < 0.00001f; }

    void calculateChanceWithTotal(std::int64_t total) {
        chance = static_cast<float>(lootPoints) / static_cast<float>(total);
    }
};

/// Draws entries in proportion to their points, with replacement or from a bag. An empty table gives the zero
/// value.
///
/// `Entry` is a `LootWeight` with an `Item` that `item()` answers; `Random::value()` supplies the draws.
template <class Entry, class Random>
class WeightedTable {
public:
    using Item = typename Entry::Item;

    void addEntry(Item item, int points) { addEntry(std::make_shared<Entry>(std::move(item), points)); }

    void addEntry(std::shared_ptr<Entry> entry) {
        entries.push_back(std::move(entry));
        recalculatePercentages();
    }

    void recalculatePercentages(bool removeZeroWeighted = false) {
        calculateChances(entries);
        lootList.clear();
        for (const auto& entry : entries) {
            if (!removeZeroWeighted || !entry->isZeroChance()) {
                lootList.push_back(entry->item());
            }
        }
        tableIsDirty = false;
    }

    const std::vector<Item>& allEntries() {
        recalculateIfDirty();
        return lootList;
    }

    /// Goes by the chances as last worked out.
    Item pick() const {
        const float draw = Random::value();
        float sum = 0;
        for (const auto& entry : entries) {
            sum += entry->chance;
            if (draw <= sum) {
                return entry->item();
            }
        }
        return entries.empty() ? Item() : entries.back()->item();
    }

    /// A second pick stands even when it repeats too.
    Item dropLoot(bool repickIfSameAsLast = true) {
        if (entries.empty()) {
            return Item();
        }
        recalculateIfDirty();
        const Item first = pick();
        lastPick = repickIfSameAsLast && lastPick == first ? pick() : first;
        return *lastPick;
    }

    /// Gives every entry once, those without points last, and then refills the bag.
    Item dropLootFromBag() {
        if (entries.empty()) {
            return Item();
        }
        if (bagEntries.empty()) {
            bagEntries = entries;
        }
        const auto drawn = bagEntries.size() == 1 ? bagEntries.begin() : drawFromBag();
        Item item = (*drawn)->item();
        bagEntries.erase(drawn);
        return item;
    }

    bool bagIsEmpty() const { return bagEntries.empty(); }

    /// They come back when the bag is refilled.
    void removeEntriesFromBag(const std::vector<Item>& items) { removeFrom(bagEntries, items); }

    std::vector<Item> remainingBagEntries() const {
        std::vector<Item> items;
        for (const auto& entry : bagEntries) {
            items.push_back(entry->item());
        }
        return items;
    }

protected:
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static void removeFrom(Entries& list, const std::vector<Item>& items) {
        std::erase_if(list, [&](const auto& entry) {
            return std::find(items.begin(), items.end(), entry->item()) != items.end();
        });
    }

    Entries entries;
    Entries bagEntries;
    std::vector<Item> lootList;
    std::optional<Item> lastPick;
    bool tableIsDirty = true;

private:
    static void calculateChances(const Entries& list) {
        std::int64_t totalPoints = 0;
        for (const auto& entry : list) {
            totalPoints += entry->lootPoints;
        }
        for (const auto& entry : list) {
            entry->calculateChanceWithTotal(totalPoints);
        }
    }

    void recalculateIfDirty() {
        if (tableIsDirty) {
            recalculatePercentages();
        }
    }

    typename Entries::iterator drawFromBag() {
        calculateChances(bagEntries);
        tableIsDirty = true; // The entries now hold their chances within the bag.
        const float draw = Random::value();
        float sum = 0;
        for (auto entry = bagEntries.begin(); entry != bagEntries.end(); ++entry) {
            sum += (*entry)->chance;
            if (draw < sum) {
                return entry;
            }
        }
        return bagEntries.end() - 1;
    }
};
