/*
 * Splits an attack into a wind-up and a shot. The timer in `EnemyControl::onFrame` calls
 * `takeAction`, which strikes the pose and sets a countdown; `windUp` runs it down frame by frame
 * and then calls `Shoot`. Projectiles come from a pool, and those that have stopped moving go back
 * to it at the end of each frame.
 */
#include "terrain/enemies/DumbShotEnemyControl.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "terrain/enemies/EnemyProjectile.h"
#include "terrain/grid/TerrainTile.h"

namespace {

/// From a shot until the shooter is back in its resting pose.
constexpr float recoverySeconds = 0.75f;

} // namespace

void DumbShotEnemyControl::describe(engine::Type<DumbShotEnemyControl>& type) {
    type.base<EnemyControl>();
    type.field("projectilePrefab", &DumbShotEnemyControl::projectilePrefab);
    type.field("maxProjectiles", &DumbShotEnemyControl::maxProjectiles);
    type.field("preFireDelay", &DumbShotEnemyControl::preFireDelay);
    type.field("slashable", &DumbShotEnemyControl::slashable);
    type.field("blastable", &DumbShotEnemyControl::blastable);
}

void DumbShotEnemyControl::reset() {
    EnemyControl::reset();
    canShoot = true;
    isShooting = false;
    NotificationServer::addObserver(*this, "LevelVictory", [this] { canShoot = false; });
    // The pool is built once, on the first reset that has a prefab; later resets reuse it.
    if (projectilePrefab && !projectilePool.templateObject()) {
        projectilePool = TypedObjectPool<EnemyProjectile>(projectilePrefab, maxProjectiles, true);
    }
    projectilePool.reset();
}

void DumbShotEnemyControl::DieByBlast() {
    if (blastable) {
        Death();
    }
}

void DumbShotEnemyControl::DieByTheSword() {
    if (slashable) {
        Death();
    }
}

void DumbShotEnemyControl::onFrame() {
    // Runs before the base class, so a wind-up begun in this frame loses no time until the next
    // one.
    windUp();
    EnemyControl::onFrame();
    collectSpentProjectiles();
}

void DumbShotEnemyControl::takeAction() {
    if (!canShoot) {
        return;
    }
    isShooting = true;
    windUpLeft = preFireDelay;
    // A return to the resting pose may still be due from the last shot, and would break into the
    // new wind-up if it were not stopped.
    recovery.stop();
    object().sendDown("PlayAnim", "attack" + text::toLower(engine::enumName(attackDirection())));
}

// Counted here and not by a timer, so that a pause holds the shot and a death cancels it.
void DumbShotEnemyControl::windUp() {
    if (!isShooting || !mayAct()) {
        return;
    }
    windUpLeft -= paceSeconds();
    if (windUpLeft <= 0) {
        isShooting = false;
        Shoot();
    }
}

void DumbShotEnemyControl::Shoot() {
    if (EnemyProjectile* projectile = nextProjectile()) {
        projectile->Shoot(GetInitFacing(), currentTile->object(), *this);
    }
    // Runs even when no projectile was available, since the enemy still has to leave its wind-up
    // pose.
    recovery = AnimationHelper::playAfterDelay(this, recoverySeconds, [this] { SetFacing(); });
}

EnemyProjectile* DumbShotEnemyControl::nextProjectile() {
    const bool isArmed = canShoot && object().isActive() && projectilePool.templateObject();
    return isArmed ? projectilePool.nextItem().get() : nullptr;
}

void DumbShotEnemyControl::collectSpentProjectiles() {
    // Goes from the end, so that an item leaving the list on its return cannot shift the indices
    // still to be visited.
    for (int index = projectilePool.Count() - 1; index >= 0; --index) {
        if (const auto projectile = projectilePool[index]; projectile && !projectile->IsMoving()) {
            projectilePool.returnToPool(projectile);
        }
    }
}
