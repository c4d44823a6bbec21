/*
 * Hops at random and on some turns first leaves a web on the tile it stands on, taken from a pool
 * that is looked up by name at that moment, so that a missing pool just means no web.
 */
#include "terrain/enemies/SpiderEnemyControl.h"

#include "core/objects/AmazingPooler.h"
#include "engine/base/Random.h"
#include "terrain/enemies/HazardObject.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr float webChance = 0.35f;

} // namespace

void SpiderEnemyControl::describe(engine::Type<SpiderEnemyControl>& type) {
    type.base<HoppingEnemyControl>();
    type.field("trapPool", &SpiderEnemyControl::trapPool);
}

void SpiderEnemyControl::roam() {
    // The draw must exceed 0.65. Laying comes before the jump because layWeb uses currentTile,
    // which a hop may change.
    if (engine::random::value() > 1 - webChance) {
        layWeb();
    }
    jumpRandomDirection();
}

void SpiderEnemyControl::layWeb() {
    engine::Object& tile = currentTile->object();
    const auto pool = PLSR::GetValue<engine::Ref<AmazingPooler>>(trapPool);
    // Two webs on one tile would trap the player twice over.
    if (!pool || tile.findInChildren<HazardObject>()) {
        return;
    }
    if (const auto web = pool->CallObject(tile)) {
        web->setParent(&tile);
    }
}
