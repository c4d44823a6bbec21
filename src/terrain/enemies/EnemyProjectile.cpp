/*
 * Moves a launched shot along a straight line and retires it. `Shoot` places and arms it,
 * `onFrame` advances it and measures the distance, and contacts or the end of the range lead to
 * `Hit`, which shows the impact and resets. `onFixedStep` retires it silently instead. Clearing
 * `moving` is also what tells the shooter that the projectile can go back to its pool.
 */
#include "terrain/enemies/EnemyProjectile.h"

#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/render/Renderer.h"
#include "run/control/GameplayControl.h"
#include "state/time/TimeController.h"
#include "terrain/enemies/EnemyControl.h"

#include <cmath>

using engine::Vec3;

void EnemyProjectile::describe(engine::Type<EnemyProjectile>& type) {
    type.base<EnemyWeapon>();
    type.field("speed", &EnemyProjectile::speed);
    type.field("maxRange", &EnemyProjectile::maxRange);
    type.field("hasPointDirection", &EnemyProjectile::hasPointDirection);
}

void EnemyProjectile::onCreate() {
    renderer = object().findInChildren<engine::Renderer>(engine::Search::IncludeInactive);
    NotificationServer::addObserver(*this, "GameDidStartNotification", &EnemyWeapon::clearProjectile);
    NotificationServer::addObserver(*this, "GameDidEndNotification", &EnemyWeapon::clearProjectile);
}

void EnemyProjectile::Shoot(Vec3 direction, engine::Object& shooter, EnemyControl& enemyControl) {
    // On the shooter's row, it scrolls with the field.
    object().setParent(shooter.parent());
    object().setPosition(shooter.position());
    object().setActive(true);
    enemy = enemyControl;
    shooterTile = shooter;
    dir = direction;
    distanceTravelled = 0;
    moving = true;
    showLaunch(shooter);
    if (hasPointDirection) {
        object().sendDown("PointDirection", direction);
    }
    object().sendDown("ResetAnim");
}

void EnemyProjectile::onFrame() {
    if (!moving || GameplayControl::instance()->IsGamePaused()) {
        return;
    }
    // `direction` is not normalised: with speed 5 and a direction of length 2, the shot covers 10
    // units a second, and a `maxRange` of 10 lasts about one second.
    const Vec3 step = dir * speed * engine::time::delta() * TimeController::relativeTimeScale();
    object().setPosition(object().position() + step);
    distanceTravelled += glm::length(step);
    if (distanceTravelled > maxRange) {
        Hit(nullptr);
    }
}

void EnemyProjectile::onFixedStep() {
    // A dead enemy stays active until it is hidden, so its shot flies on for that time and then
    // disappears without an impact. Without a renderer, the visibility test is skipped.
    const bool hasShooter = shooterTile && shooterTile->isActive() && enemy && enemy->object().isActive();
    if (!moving || !hasShooter || (renderer && !renderer->isVisible())) {
        reset();
    }
}

void EnemyProjectile::onContactBegin(engine::CircleCollider& other) {
    // The shot starts at the position of its own tile, and must not be stopped there if that tile
    // is an obstacle.
    if (&other.object() == shooterTile) {
        return;
    }
    if (other.layer() == "Obstacle") {
        Hit(nullptr);
    } else {
        EnemyWeapon::onContactBegin(other);
    }
}

void EnemyProjectile::Hit(engine::Object* collision) {
    // An idle projectile also gets here through `clearProjectile`, and must show nothing. The
    // impact has to come before the reset, which moves the object to the origin.
    if (object().isActive()) {
        showImpact(collision != nullptr);
    }
    reset();
}

void EnemyProjectile::reset() {
    enemy = nullptr;
    shooterTile = nullptr;
    distanceTravelled = 0;
    moving = false;
    EnemyWeapon::reset();
}

void ProjectileDirectionListener::describe(engine::Type<ProjectileDirectionListener>& type) {
    type.field("pointObject", &ProjectileDirectionListener::pointObject);
    type.method("PointDirection", &ProjectileDirectionListener::PointDirection);
}

void ProjectileDirectionListener::PointDirection(Vec3 direction) {
    // The angle is taken in the x-y plane: (1, 0) gives 0 degrees, (0, 1) gives 90 and (-1, 0)
    // gives 180.
    pointObject->setRotation({0, 0, engine::degrees(std::atan2(direction.y, direction.x))});
}
