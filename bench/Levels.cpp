/*
 * Groups the catalogue's levels into worlds by theme, ordered by each theme's first level that is
 * not a daily one.
 */
#include "bench/Levels.h"

#include "terrain/catalogue/LevelItem.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <algorithm>

std::vector<World> campaignWorlds() {
    std::vector<World> worlds;
    const LevelSaveController& catalogue = *LevelSaveController::instance();
    for (int index = 0; const LevelItem* level = catalogue.GetLevelItem(index); ++index) {
        if (level->levelId.starts_with("daily")) {
            continue;
        }
        // A theme that returns after another one joins its existing world, so no world is listed
        // twice.
        auto world = std::ranges::find(worlds, level->theme, &World::name);
        if (world == worlds.end()) {
            world = worlds.insert(worlds.end(), World{.name = level->theme});
        }
        world->levels.push_back(level->levelId);
    }
    return worlds;
}
