#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"
#include "terrain/enemies/ISpiderWebWeapon.h"

/// What projectiles and hazards share: a pooled thing that is used up by hitting the player.
class EnemyWeapon : public engine::Component, public ISpiderWebWeapon, public engine::ContactListener {
public:
    static void describe(engine::Type<EnemyWeapon>& type);

    /// Shows the impact, on the player if there is a `collision` and otherwise where the weapon is.
    virtual void Hit(engine::Object* collision) = 0;
    /// Puts the weapon away without a show.
    virtual void reset();

    void DieByTheSword();
    void clearProjectile() { Hit(nullptr); }
    bool spiderWebBoolean() const override { return spiderWeb; }

protected:
    void onContactBegin(engine::CircleCollider& other) override;

    void showLaunch(engine::Object& shooter);
    void showImpact(bool onPlayer);

private:
    engine::Ref<engine::Object> spawnParticle;
    engine::Ref<engine::Object> impactParticle;
    SoundKey fireSound;
    SoundKey impactSound;
    bool canDieByTheSword = true;
    bool spiderWeb = false;
};
