/*
 * Reports a hit when a circle on the "Player" layer touches the mover, and on `Kill` throws the
 * mover sideways and switches it off. Enabling makes the colliders solid again and disabling stops
 * both tweens, so a reused object does not carry on an old flight.
 */
#include "terrain/movers/EnemyMoverCollision.h"

#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/tween/Tweens.h"
#include "run/control/GameplayControl.h"

namespace {

constexpr float flightDistance = 10;
constexpr float flightSeconds = 0.3f;
constexpr float spinSeconds = 0.5f;

} // namespace

void EnemyMoverCollision::describe(engine::Type<EnemyMoverCollision>& type) {
    type.method("BlastTile", &EnemyMoverCollision::BlastTile);
    type.method("Kill", &EnemyMoverCollision::Kill);
}

void EnemyMoverCollision::Kill() {
    setSolid(false);
    // A second `Kill` must drop the running flight, or two tweens would set x at once.
    endFlight();

    const GameplayControl* run = GameplayControl::instance();
    const float playerX = run && run->IsPlayerCharacterReady() ? run->characterWorldPosition().x : 0;
    const float startX = object().position().x;
    // From x 3 with the player at 1 it flies to 13; from -2 to -12. At equal x it goes right.
    const float endX = startX + (startX >= playerX ? flightDistance : -flightDistance);
    const auto setX = [this](float x) {
        // Reads the position at each step, so changes to y and z during the flight are kept.
        const engine::Vec3 position = object().position();
        object().setPosition({x, position.y, position.z});
    };
    flight = engine::tween::value(startX, endX, flightSeconds, setX).ownedBy(*this).onComplete([this] {
        // The flight ends at 0.3 seconds, before the 0.5 second spin, which `onDisable` then
        // stops.
        object().setActive(false);
    });
    spin = engine::tween::rotate(object(), {0, 0, 360}, spinSeconds, engine::Turn::Exact);
}

void EnemyMoverCollision::endFlight() {
    flight.kill();
    spin.kill();
}

void EnemyMoverCollision::onContactBegin(engine::CircleCollider& other) {
    if (other.layer() == "Player") {
        NotificationServer::postNotification("CharacterIsHit", object());
    }
}

void EnemyMoverCollision::setSolid(bool solid) {
    for (engine::CircleCollider* collider : object().getAll<engine::CircleCollider>()) {
        collider->setEnabled(solid);
    }
}
