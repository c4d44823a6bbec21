/*
 * Supplies the common contact, launch and impact handling of enemy weapons. A contact with the
 * player posts the hit and then calls the subclass's `Hit`, which decides when the weapon is put
 * away. A sword blow takes the same path with a null collision, so its impact appears at the
 * weapon.
 */
#include "terrain/enemies/EnemyWeapon.h"

#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/pools/GameParticlePool.h"

void EnemyWeapon::describe(engine::Type<EnemyWeapon>& type) {
    type.field("spawnParticle", &EnemyWeapon::spawnParticle);
    type.field("impactParticle", &EnemyWeapon::impactParticle);
    type.field("fireSound", &EnemyWeapon::fireSound);
    type.field("impactSound", &EnemyWeapon::impactSound);
    type.field("canDieByTheSword", &EnemyWeapon::canDieByTheSword);
    type.field("spiderWeb", &EnemyWeapon::spiderWeb);
}

void EnemyWeapon::reset() {
    object().setActive(false);
    object().setPosition(engine::Vec3(0));
}

void EnemyWeapon::DieByTheSword() {
    if (canDieByTheSword) {
        Hit(nullptr);
    }
}

void EnemyWeapon::onContactBegin(engine::CircleCollider& other) {
    if (other.layer() == "Player") {
        // Posted before `Hit`, which may switch the weapon off and move it.
        NotificationServer::postNotification("CharacterIsHit", engine::Ref<engine::Object>(object()));
        // The weapon passes itself, as `showImpact` only needs to know that the collision is not
        // null.
        Hit(&object());
    }
}

void EnemyWeapon::showLaunch(engine::Object& shooter) {
    GameParticlePool::NextParticle(spawnParticle, &shooter);
    SoundController::playSoundEvent(fireSound, &shooter);
}

// A sound follows its place, and the weapon is about to be put away, so it sounds from what carries it.
void EnemyWeapon::showImpact(bool onPlayer) {
    if (onPlayer) {
        GameParticlePool::NextParticle(impactParticle,
                                       GameplayControl::instance()->GetPlayerCharacterObject());
        SoundController::playSoundEvent(impactSound);
        return;
    }
    SoundController::playSoundEvent(impactSound, object().parent());
    if (engine::Object* effect = GameParticlePool::NextParticle(impactParticle, object().parent())) {
        // The effect hangs on the weapon's parent, so it has to be moved to the spot of the
        // impact.
        effect->setPosition(object().position());
    }
}
