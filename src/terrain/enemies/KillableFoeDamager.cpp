/*
 * Kills the foes it touches through their killing interface and announces the effect, and is
 * published under a key at creation so that the static switches can reach it.
 */
#include "terrain/enemies/KillableFoeDamager.h"

#include "engine/contacts/CircleCollider.h"
#include "terrain/pieces/IInterfaceForKilling.h"
#include "ui_framework/PLSR.h"

void KillableFoeDamager::setActive(bool active) {
    if (const auto damager = PLSR::GetValue<engine::Ref<KillableFoeDamager>>("KFD")) {
        damager->object().setActive(active);
    }
}

void KillableFoeDamager::onCreate() {
    PLSR::Responder("KFD", [this] { return this; }, *this);
}

void KillableFoeDamager::onFirstFrame() {
    // Starts switched off, after onCreate has already published it for later activation.
    object().setActive(false);
}

void KillableFoeDamager::onContactBegin(engine::CircleCollider& other) {
    if (auto* foe = other.object().get<IInterfaceForKilling>()) {
        foe->Kill();
        PLSR::Send("efx_KillEffect");
    }
}
