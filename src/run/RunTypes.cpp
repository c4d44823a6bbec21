#include "run/RunTypes.h"

#include "run/pools/AnimatorPool.h"
#include "run/pools/GameParticlePool.h"
#include "run/roster/CharacterSaveController.h"

void registerRunTypes() {
    // Pools
    engine::registerType<AnimatorPool>();
    engine::registerType<GameParticlePool>();

    // Roster
    engine::registerType<CharacterSaveController>();
    engine::registerType<CharacterSaveBooter>();
}
