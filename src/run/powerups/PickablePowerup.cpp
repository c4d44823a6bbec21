/*
 * Handles what the pickups share: knowing their tile, reacting to the player's touch and going out
 * of use afterwards. onEnable makes the pickup available and calls Initialized, which also runs
 * when a game starts; a touch then leads to the kind's own OnPickup and to the configured events.
 */
#include "run/powerups/PickablePowerup.h"

#include "engine/contacts/CircleCollider.h"
#include "run/control/GameplayControl.h"
#include "terrain/grid/TerrainTile.h"

void PickablePowerup::describe(engine::Type<PickablePowerup>& type) {
    type.field("postPickEvents", &PickablePowerup::postPickEvents);
    type.field("imageObject", &PickablePowerup::imageObject);
}

void PickablePowerup::Initialized() {
    // TryGetCurrentTile keeps a tile it already has, so the old one is cleared to make it search
    // again.
    currentTile = nullptr;
    TryGetCurrentTile();
}

void PickablePowerup::onCreate() {
    coll = object().get<engine::CircleCollider>();
    runStartListener = GameplayControl::instance()->OnGameStarted.listen(whileAlive([this] {
        // One that waits in its pool is on no tile.
        if (isActiveAndEnabled()) {
            Initialized();
        }
    }));
}

void PickablePowerup::onEnable() {
    setAvailable(true);
    Initialized();
}

void PickablePowerup::onDestroy() {
    if (GameplayControl* run = GameplayControl::instance()) {
        run->OnGameStarted.remove(runStartListener);
    }
}

void PickablePowerup::TryGetCurrentTile() {
    if (!currentTile) {
        currentTile = object().findInParents<TerrainTile>();
    }
    if (!currentTile) {
        ZDebug::LogWarning("Current tile is null. Powerup might face problems when using it.");
    }
}

void PickablePowerup::onContactBegin(engine::CircleCollider& other) {
    if (other.layer() != "Player") {
        return;
    }
    OnPickup();
    // With the collider off, a further touch does nothing until onEnable switches it back on.
    setAvailable(false);
    for (const engine::Event& event : postPickEvents) {
        event.invoke();
    }
}

void PickablePowerup::setAvailable(bool available) {
    if (imageObject) {
        imageObject->setActive(available);
    }
    if (coll) {
        coll->setEnabled(available);
    }
}
