#pragma once

#include "core/loot/LootDropTable.h"
#include "core/random/SharedRandom.h"

/// The random source of level generation. A daily run seeds it, so that everyone plays the same rows.
class LevelRand : public SharedRandom<LevelRand> {};

using LevelRandEntry = LootEntry;

/// A weighted table that draws from `LevelRand`.
class LevelRandDropTable : public BasicLootDropTable<LevelRand> {
public:
    std::string dropLevelRand(bool repickIfSameAsLast = true) { return dropLoot(repickIfSameAsLast); }
    std::string dropLevelRandFromBag() { return dropLootFromBag(); }
};

using LevelRandDropTableChunkHolder = BasicChunkHolder<LevelRandDropTable>;
