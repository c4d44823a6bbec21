/*
 * Registers a powerup's fields with the engine and shows its effects on a character.
 * InitActiveParticle remembers the object it was given, and ClearActiveParticle later plays the
 * ending effect on that same object, so the two belong together in that order. Pickups of one kind
 * share the record, so a second start replaces the remembered object.
 */
#include "run/powerups/PowerupData.h"

#include "engine/render/VectorImage.h"
#include "presentation/glue/TransformUtilities.h"
#include "run/pools/GameParticlePool.h"

void PowerupData::describe(engine::Type<PowerupData>& type) {
    type.field("name", &PowerupData::name);
    type.field("duration", &PowerupData::duration);
    type.field("type", &PowerupData::type);
    type.field("isInfinite", &PowerupData::isInfinite);
    type.field("activeParticlePF", &PowerupData::activeParticlePF);
    type.field("followPlayer", &PowerupData::followPlayer);
    type.field("clearParticlePF", &PowerupData::clearParticlePF);
    type.field("pickupParticulePF", &PowerupData::pickupParticulePF);
    type.field("pickupSound", &PowerupData::pickupSound);
    type.field("deactivateSound", &PowerupData::deactivateSound);
    type.field("powerParamI", &PowerupData::powerParamI);
}

void PowerupData::InitActiveParticle(engine::Object* onTarget) {
    if (activeParticlePF) {
        target = onTarget;
        // The pool's own time limit would take a following effect away from a powerup that lasts longer.
        const GameParticlePool::Condition isLeftBehind = [wearer = target] {
            // The condition holds its own copy of the target, so a later start that changes the
            // field does not redirect this effect.
            return !wearer || !wearer->isActive();
        };
        GameParticlePool::NextParticle(activeParticlePF, target, followPlayer,
                                       followPlayer ? isLeftBehind : nullptr);
    }
}

void PowerupData::ClearActiveParticle() {
    // A kind without an active effect plays no ending effect either.
    if (activeParticlePF) {
        GameParticlePool::NextParticle(clearParticlePF, target);
        GameParticlePool::ReturnParticleByPrefab(activeParticlePF);
    }
}

void PowerupData::AssignSVGToCollectionVFX(engine::Object* effect, const engine::VectorImage* powerupRender) {
    auto* picture = effect ? effect->findInChildren<engine::VectorImage>() : nullptr;
    if (picture && powerupRender && powerupRender->art()) {
        picture->setArt(powerupRender->art());
        TransformUtilities::CopyLocalTransform(&picture->object(), &powerupRender->object());
    }
}
