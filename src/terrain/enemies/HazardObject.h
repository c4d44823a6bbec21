#pragma once

#include "engine/tween/Tween.h"
#include "engine/types/Event.h"
#include "terrain/enemies/EnemyWeapon.h"

/// A thing left lying on the field that hits the player who touches it, and then vanishes.
class HazardObject : public EnemyWeapon {
public:
    static void describe(engine::Type<HazardObject>& type);

    /// Lays the hazard where `shooter` is, beside it in the tree.
    void Shoot(engine::Object& shooter);
    void Hit(engine::Object* collision) override;

private:
    void onCreate() override;
    void onDisable() override;

    engine::Event hitEvent;
    bool dontDisable = false;
    /// Real seconds from a hit until it vanishes.
    float disableDelay = 0;

    engine::Tween vanishing;
};
