/*
 * Brings a hopping enemy closer to the player one tile at a time. Roaming compares the two tiles'
 * indices and tries the axes in random order, with a random hop as the last resort when neither
 * succeeds. On contact the base class acts first and the attack trigger follows.
 */
#include "terrain/enemies/HunterEnemyControl.h"

#include "core/logging/ZDebug.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/contacts/CircleCollider.h"
#include "terrain/grid/TerrainTile.h"

void HunterEnemyControl::roam() {
    using enum CharacterDirection;
    const TerrainTile* player = playerTile();
    if (!player) {
        return;
    }
    const int columns = player->xIndex - currentTile->xIndex;
    const int rows = player->yIndex - currentTile->yIndex;
    const auto closeRows = [&] { return rows != 0 && tryHop(rows > 0 ? FORWARD : BACKWARD); };
    const auto closeColumns = [&] { return columns != 0 && tryHop(columns > 0 ? RIGHT : LEFT); };

    const bool rowsFirst = engine::random::value() > 0.5f;
    // A player 2 columns right and 3 rows back makes a draw of 0.7 try BACKWARD, then RIGHT only
    // if that fails.
    const bool hopped = rowsFirst ? closeRows() || closeColumns() : closeColumns() || closeRows();
    if (!hopped) {
        jumpFreeSpace();
    }
}

void HunterEnemyControl::jumpFreeSpace() {
    if (!hopAtRandom()) {
        ZDebug::LogWarning("Hunter Enemy is TRAPPED!");
    }
}

void HunterEnemyControl::onContactBegin(engine::CircleCollider& other) {
    EnemyControl::onContactBegin(other);
    chaserAnimator->setTrigger("Attack");
}
