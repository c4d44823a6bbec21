#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Affine.h"

#include <cstdint>
#include <span>

namespace engine {

/// One live particle. Its position and velocity are in its system's space.
struct Particle {
    /// From 0 at birth to 1 at death.
    float lifeFraction() const { return age / lifetime; }

    Vec3 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
    /// In [0, 1); picks one of the system's pictures.
    float variant = 0;
};

/// Emits and moves the particles of one system.
///
/// It draws from a random stream of its own, so effects never change what the game draws.
class ParticleSimulation {
public:
    explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

    /// Sets aside the memory for the most particles that the settings allow.
    void reserve();

    /// Nothing appears before the next `advance`, so the emitter may still be moved into place.
    void start();
    /// `emitter` is the emitting object as seen from the space that the particles live in.
    void advance(float seconds, const Affine& emitter);
    void emit(int count, const Affine& emitter);
    void stopEmitting() { emitting = warmUpDue = false; }
    void clear() { live.clear(); }

    bool isEmitting() const { return emitting; }
    /// The oldest comes first.
    std::span<Particle> particles() { return live; }
    std::span<const Particle> particles() const { return live; }

private:
    void warmUp(const Affine& emitter);
    void move(Particle& particle, float seconds, const Affine& emitter) const;
    void runEmission(float seconds, const Affine& emitter);
    void emitStream(double seconds, double secondsSince, const Affine& emitter);
    void emitBursts(double from, double to, const Affine& emitter);
    void spawn(float age, const Affine& emitter);
    bool isFull() const { return std::ssize(live) >= settings.maxParticles; }

    Vec2 drawPlace(Vec2 heading);
    Color drawColor();
    float draw(Range range = {0, 1});

    const ParticleSettings& settings;
    std::vector<Particle> live;
    bool emitting = false;
    bool warmUpDue = false;
    double delayLeft = 0;
    double roundTime = 0;
    bool roundIsNew = true;
    /// The fraction of a particle that the stream has run up.
    double owed = 0;
    std::uint64_t randomState = 0;
};

} // namespace engine
