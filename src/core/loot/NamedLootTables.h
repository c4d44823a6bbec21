#pragma once

#include "core/config/Command.h"
#include "core/logging/ZDebug.h"
#include "core/loot/LootDropTable.h"

#include <unordered_map>

/// Plain and chunked tables by name, whatever its case. A draw from a missing table gives "none".
template <class Table>
class NamedLootTables {
public:
    /// `kind` is the word for these tables in the log.
    explicit NamedLootTables(std::string kind) : kind(std::move(kind)) {}

    /// A repeated key is added once more.
    void addLootEntry(std::string_view tableName, std::string_view key, int points) {
        if (!hasNames(tableName, key)) {
            return;
        }
        if (points == Command::missingInt) {
            ZDebug::LogError("the points are in error");
        } else if (points > 0) {
            allTables[std::string(tableName)].addEntry(std::string(key), points);
        } else {
            ZDebug::LogPurple("Low {} Entry: {} : {} : {}", kind, tableName, key, points);
        }
    }

    void addChunkedLootEntry(std::string_view tableName, int threshold, std::string_view key, int points) {
        if (!hasNames(tableName, key)) {
            return;
        }
        if (threshold == Command::missingInt) {
            ZDebug::LogError("the chunkValue is in error");
        }
        if (points == Command::missingInt) {
            ZDebug::LogError("the points is in error");
        } else if (points > 0) {
            chunkedTables[std::string(tableName)].addEntry(std::string(key), points, threshold);
        } else {
            ZDebug::LogPurple("Low {} Entry: {} : {} : {} : {}", kind, tableName, key, threshold, points);
        }
    }

    /// From a row of table, key and points.
    void addLootEntry(Command& row) {
        if (row.hasArg(3)) {
            addLootEntry(row[1], row[2], row.intForArg(3));
        } else {
            row.setError("syntax error. lootEntry <tableName> <lootKey> <chancePoints>");
        }
    }

    /// From a row of table, threshold, key and points.
    void addChunkedLootEntry(Command& row) {
        if (row.hasArg(4)) {
            addChunkedLootEntry(row[1], row.intForArg(2), row[3], row.intForArg(4));
        } else {
            row.setError("syntax error. chunkedLootEntry <tableName> <chunk> <lootKey> <chancePoints>");
        }
    }

    void clearLootTable(std::string_view name) { allTables.erase(std::string(name)); }

    void clearAllTables() {
        allTables.clear();
        chunkedTables.clear();
    }

    /// Null when there is none. A table stays where it is until it is cleared.
    Table* tableWithName(std::string_view name) {
        const auto found = allTables.find(name);
        return found == allTables.end() ? nullptr : &found->second;
    }

    std::string dropLoot(std::string_view name) {
        Table* table = expectTable(name, "table");
        return table ? table->dropLoot(true) : noLoot;
    }

    std::string dropLootFromBag(std::string_view name) {
        Table* table = expectTable(name, "loot bag");
        return table ? table->dropLootFromBag() : noLoot;
    }

    void removeEntriesFromLootBag(std::string_view name, const std::vector<std::string>& keys) {
        if (Table* table = expectTable(name, "loot bag")) {
            table->removeEntriesFromBag(keys);
        }
    }

    bool lootBagIsEmpty(std::string_view name) {
        const Table* table = expectTable(name, "loot bag");
        return !table || table->bagIsEmpty();
    }

    void resetBag(std::string_view name) {
        if (Table* table = expectTable(name, "bag")) {
            table->resetBag();
        }
    }

    const std::vector<std::string>* allLootInTable(std::string_view name) {
        Table* table = expectTable(name, "table");
        return table ? &table->allEntries() : nullptr;
    }

    std::optional<std::vector<std::string>> remainingLootInBag(std::string_view name) {
        const Table* table = expectTable(name, "table");
        return table ? std::optional(table->remainingBagEntries()) : std::nullopt;
    }

    Table* chunkedTableWithNameAndValue(std::string_view name, int value) {
        const auto found = chunkedTables.find(name);
        if (found == chunkedTables.end()) {
            logMissing(name, "chunked table");
            return nullptr;
        }
        return found->second.tableForValue(value);
    }

    std::string dropChunkedLoot(std::string_view name, int value) {
        Table* table = expectChunkedTable(name, value);
        return table ? table->dropLoot(true) : noLoot;
    }

    std::string dropChunkedLootFromBag(std::string_view name, int value) {
        Table* table = expectChunkedTable(name, value);
        return table ? table->dropLootFromBag() : noLoot;
    }

    void resetChunkedBag(std::string_view name, int value) {
        if (Table* table = chunkedTableWithNameAndValue(name, value)) {
            table->resetBag();
        }
    }

    const std::vector<std::string>* allLootInChunkedTable(std::string_view name, int value) {
        Table* table = chunkedTableWithNameAndValue(name, value);
        return table ? &table->allEntries() : nullptr;
    }

private:
    template <class T>
    using ByName = std::unordered_map<std::string, T, text::CaseBlindKey, text::CaseBlindKey>;

    static constexpr const char* noLoot = "none";

    static bool hasNames(std::string_view tableName, std::string_view key) {
        if (tableName.empty() || key.empty()) {
            ZDebug::LogError("the {} is NULL", tableName.empty() ? "tableName" : "lootKey");
            return false;
        }
        return true;
    }

    static void logMissing(std::string_view name, std::string_view wantedAs) {
        ZDebug::Log("syntax error. no table entries for {}: {}", wantedAs, name);
    }

    Table* expectTable(std::string_view name, std::string_view wantedAs) {
        Table* table = tableWithName(name);
        if (!table) {
            logMissing(name, wantedAs);
        }
        return table;
    }

    Table* expectChunkedTable(std::string_view name, int value) {
        Table* table = chunkedTableWithNameAndValue(name, value);
        if (!table) {
            ZDebug::Log("There is no chunked table for {}", name);
        }
        return table;
    }

    std::string kind;
    ByName<Table> allTables;
    ByName<BasicChunkHolder<Table>> chunkedTables;
};
