#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "terrain/pieces/IInterfaceForKilling.h"

/// Makes a mover hit the player, and lets it be knocked away. A long mover may have several colliders.
class EnemyMoverCollision : public engine::Component,
                            public engine::ContactListener,
                            public IInterfaceForKilling {
public:
    static void describe(engine::Type<EnemyMoverCollision>& type);

    void BlastTile() { setSolid(false); }
    /// Sends it spinning away from the player.
    void Kill() override;

private:
    void onEnable() override { setSolid(true); }
    // The pool may lend this object to another row before the spin is over.
    void onDisable() override { endFlight(); }
    void onContactBegin(engine::CircleCollider& other) override;

    void setSolid(bool solid);
    void endFlight();

    engine::Tween flight;
    engine::Tween spin;
};
