/*
 * Watches the particle count frame by frame while the system emits, and plays the inherited sound
 * on each rise.
 */
#include "presentation/sound/SoundEventPlayerParticleEmit.h"

#include "engine/particles/ParticleSystem.h"

void SoundEventPlayerParticleEmit::describe(engine::Type<SoundEventPlayerParticleEmit>& type) {
    type.base<SoundEventPlayer>();
    type.method("OnParticleEmit", &SoundEventPlayerParticleEmit::OnParticleEmit);
}

void SoundEventPlayerParticleEmit::onEnable() {
    particles = object().get<engine::ParticleSystem>();
    lastCount = 0;
}

void SoundEventPlayerParticleEmit::onFrame() {
    if (!particles || !particles->isEmitting()) {
        return;
    }
    const int count = particles->particleCount();
    // The count is stored even when it falls, so 5, 3, 4 plays at 4. A birth and a death in the
    // same frame cancel out.
    if (count > std::exchange(lastCount, count)) {
        playSound();
    }
}
