/*
 * Adds aim at the player to the shooter it derives from. A frame runs the base behaviour first and
 * then, unless a shot is under way or acting is barred, turns towards the player. Shoot sends the
 * next projectile from its own tile towards the player's and turns afterwards; without a player
 * tile nothing is fired and the facing stays.
 */
#include "terrain/enemies/SmartShotEnemyControl.h"

#include "terrain/enemies/EnemyProjectile.h"
#include "terrain/grid/TerrainTile.h"

void SmartShotEnemyControl::onFrame() {
    DumbShotEnemyControl::onFrame();
    if (!isShooting && mayAct()) {
        Aiming();
    }
}

void SmartShotEnemyControl::Aiming() {
    // Facing the same way again would restart the pose.
    if (const CharacterDirection direction = directionToPlayer(); direction != facing) {
        SetFacing(direction);
    }
}

CharacterDirection SmartShotEnemyControl::directionToPlayer() const {
    const TerrainTile* player = playerTile();
    if (!player || player == currentTile) {
        return facing;
    }
    const int columns = player->xIndex - currentTile->xIndex;
    const int rows = player->yIndex - currentTile->yIndex;
    // A player 3 columns and -2 rows away gives RIGHT; an even 2 and 2 goes by the rows and gives
    // FORWARD.
    if (std::abs(columns) > std::abs(rows)) {
        return columns > 0 ? CharacterDirection::RIGHT : CharacterDirection::LEFT;
    }
    return rows > 0 ? CharacterDirection::FORWARD : CharacterDirection::BACKWARD;
}

void SmartShotEnemyControl::Shoot() {
    const TerrainTile* player = playerTile();
    if (EnemyProjectile* projectile = player ? nextProjectile() : nullptr) {
        const engine::Vec3 way = player->object().position() - currentTile->object().position();
        // Normalizing a zero vector would yield NaN, so a player on the same spot gives a zero
        // direction.
        const engine::Vec3 direction = glm::length(way) > 0.00001f ? glm::normalize(way) : engine::Vec3(0);
        projectile->Shoot(direction, currentTile->object(), *this);
    }
    SetFacing(directionToPlayer());
}
