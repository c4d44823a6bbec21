/*
 * Binds the fields of an ability record to their names and passes its two effects, one for the
 * start and one for the end, to the shared particle pool. The record keeps no handle to an effect
 * it has started, so clearing one names the prefab again.
 */
#include "run/abilities/AbilityData.h"

#include "engine/scene/Component.h"
#include "run/pools/GameParticlePool.h"

void AbilityData::describe(engine::Type<AbilityData>& type) {
    type.field("name", &AbilityData::name);
    type.field("duration", &AbilityData::duration);
    type.field("isActivatable", &AbilityData::isActivatable);
    type.field("activateParticlePF", &AbilityData::activateParticlePF);
    type.field("deactivateParticulePF", &AbilityData::deactivateParticulePF);
    type.field("activateSound", &AbilityData::activateSound);
    type.field("deactivateSound", &AbilityData::deactivateSound);
    type.field("chargeDelay", &AbilityData::chargeDelay);
    type.field("abilityParamF", &AbilityData::abilityParamF);
    type.field("abilityParamI", &AbilityData::abilityParamI);
    type.field("activateSender", &AbilityData::activateSender);
}

void AbilityData::InitActiveParticle(engine::Object* target, bool follow,
                                     std::function<bool()> disablingCondition) const {
    GameParticlePool::NextParticle(activateParticlePF, target, follow, std::move(disablingCondition));
}

// Goes by prefab alone, so it cannot single out the effect of one target.
void AbilityData::ClearActiveParticle() const {
    GameParticlePool::ReturnParticleByPrefab(activateParticlePF);
}

// Passes neither follow nor a condition, so the pool's own defaults decide both.
void AbilityData::InitDeactiveParticle(engine::Object* target) const {
    GameParticlePool::NextParticle(deactivateParticulePF, target);
}

void AbilityData::ClearDeactiveParticle() const {
    GameParticlePool::ReturnParticleByPrefab(deactivateParticulePF);
}
