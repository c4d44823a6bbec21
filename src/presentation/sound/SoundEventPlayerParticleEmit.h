#pragma once

#include "presentation/sound/SoundEventPlayer.h"

namespace engine {
class ParticleSystem;
}

/// Plays its key in every frame in which the particle system on its object has gained particles.
class SoundEventPlayerParticleEmit : public SoundEventPlayer {
public:
    static void describe(engine::Type<SoundEventPlayerParticleEmit>& type);

    void OnParticleEmit() { playSound(); }

private:
    void onEnable() override;
    void onFrame() override;

    engine::Ref<engine::ParticleSystem> particles;
    int lastCount = 0;
};
