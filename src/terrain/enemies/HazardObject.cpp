#include "terrain/enemies/HazardObject.h"

#include "core/notifications/NotificationServer.h"
#include "ui_framework/PLSR.h"

void HazardObject::describe(engine::Type<HazardObject>& type) {
    type.base<EnemyWeapon>();
    type.field("hitEvent", &HazardObject::hitEvent);
    type.field("dontDisable", &HazardObject::dontDisable);
    type.field("disableDelay", &HazardObject::disableDelay);
}

void HazardObject::onCreate() {
    NotificationServer::addObserver(*this, "GameDidEndNotification", &EnemyWeapon::clearProjectile);
}

// A hazard goes out with its row. Otherwise it would come back at the top of the field when that is reused.
void HazardObject::onDisable() {
    vanishing.kill();
    object().setActive(false);
}

void HazardObject::Shoot(engine::Object& shooter) {
    object().setParent(shooter.parent());
    object().setPosition(shooter.position());
    object().setActive(true);
    showLaunch(shooter);
}

void HazardObject::Hit(engine::Object* collision) {
    if (!object().isActive()) {
        reset();
        return;
    }
    showImpact(collision != nullptr);
    hitEvent.invoke();
    if (!dontDisable && !vanishing) {
        vanishing = PLSR::DoIn(disableDelay, [this] { reset(); }).ownedBy(*this);
    }
}
