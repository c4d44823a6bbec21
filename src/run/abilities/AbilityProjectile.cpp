#include "run/abilities/AbilityProjectile.h"

#include "core/objects/AmazingPooler.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/tween/Tweens.h"
#include "presentation/sound/SoundController.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "terrain/enemies/EnemyControl.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/animation/UIAnimatable.h"

namespace {

/// Real seconds after its creation before a projectile may fly, and after an impact before it is put away.
constexpr float settleSeconds = 2;
/// How near the centre of an obstacle's tile a foe stands on it.
constexpr float foeReach = 0.3f;

} // namespace

void AbilityProjectileLogic::describe(engine::Type<AbilityProjectileLogic>& type) {
    type.field("moverObject", &AbilityProjectileLogic::moverObject);
    type.field("artObject", &AbilityProjectileLogic::artObject);
    type.field("impactEffect", &AbilityProjectileLogic::impactEffect);
    type.field("impactParticle", &AbilityProjectileLogic::impactParticle);
    type.field("impactSound", &AbilityProjectileLogic::impactSound);
    type.field("speed", &AbilityProjectileLogic::speed);
    type.field("enemyMask", &AbilityProjectileLogic::enemyMask);
    type.field("obstacleMask", &AbilityProjectileLogic::obstacleMask);
    type.field("distance", &AbilityProjectileLogic::distance);
    type.field("directionOfProjectile", &AbilityProjectileLogic::directionOfProjectile);
    type.field("resetLocalPosition", &AbilityProjectileLogic::resetLocalPosition);
}

void AbilityProjectileLogic::onCreate() {
    collider = object().get<engine::CircleCollider>();
    PLSR::DoIn(settleSeconds, [this] { ready = true; }).ownedBy(*this);
}

void AbilityProjectileLogic::onEnable() {
    if (!ready) {
        return;
    }
    if (resetLocalPosition) {
        object().setLocalPosition({0, 0, 0});
    }
    fire();
}

void AbilityProjectileLogic::fire() {
    if (collider) {
        collider->setEnabled(true);
    }
    if (artObject) {
        artObject->setActive(true);
    }
    flight.kill();
    hiding.kill();

    const auto player = PLSR::GetValue<engine::Ref<PlayerCharacterControl>>("PlayerControl");
    TerrainTile* tile =
        player ? player->GetTileInDirectionFromChar(directionOfProjectile, false, distance) : nullptr;
    engine::Object& mover = moverObject ? *moverObject : object();
    if (!tile) {
        // Nowhere to fly to: it bursts where it is.
        impact(nullptr);
        return;
    }
    // It keeps its own depth, so that it is drawn over the rows it crosses.
    const engine::Vec3 goal{tile->object().position().x, tile->object().position().y, mover.position().z};
    flight = engine::tween::move(mover, goal, speed)
                 .speedBased()
                 .ease(engine::Ease::Linear)
                 .ownedBy(*this)
                 .onComplete([this] { impact(nullptr); });
}

void AbilityProjectileLogic::onContactBegin(engine::CircleCollider& other) {
    if (enemyMask.contains(other.layer())) {
        impact(&other.object());
    } else if (obstacleMask.contains(other.layer())) {
        // The tile of a foe that blocks its tile is an obstacle too, and may be met first: the foe is what is
        // hit.
        engine::Object* foe = nullptr;
        for (const auto& standing : engine::collidersWithin(other.object().position(), foeReach, enemyMask)) {
            if (standing && standing->isActiveAndEnabled()) {
                foe = &standing->object();
                break;
            }
        }
        impact(foe);
    }
}

void AbilityProjectileLogic::impact(engine::Object* target) {
    flight.kill();
    if (collider) {
        collider->setEnabled(false);
    }
    if (impactEffect) {
        impactEffect->PlayAnimation();
    }
    engine::Object& mover = moverObject ? *moverObject : object();
    // The burst stays where it happened, however the thrower moves on.
    if (engine::Object* burst = GameParticlePool::NextParticle(impactParticle, mover.parent())) {
        burst->setPosition(mover.position());
    }
    SoundController::playSoundEvent(impactSound, mover.parent());
    if (artObject) {
        artObject->setActive(false);
    }
    if (target) {
        if (const auto poofs = PLSR::GetValue<engine::Ref<AmazingPooler>>("GenericPoofEffect")) {
            poofs->CallObject(engine::Ref<engine::Object>(*target));
        }
        if (auto* enemy = target->get<EnemyControl>()) {
            enemy->Death();
        } else {
            target->setActive(false);
        }
    }
    hiding = PLSR::DoIn(settleSeconds, [this] { object().setActive(false); }).ownedBy(*this);
}
