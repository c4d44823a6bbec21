#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/render/Art.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Whether a command to a particle system also goes to those on the active objects below it.
enum class Reach { WithChildren, Alone };

/// Emits and draws particles, in the world or under a canvas. Being disabled stops and clears it.
class ParticleSystem final : public Renderer, public ParticleSettings {
public:
    static void describe(Type<ParticleSystem>& type);

    /// Starts emitting from the beginning, and keeps the live particles. A paused system resumes instead, and
    /// a running loop goes on as it is. A system that is not active and enabled does not start.
    void play(Reach reach = Reach::WithChildren);
    /// Stops emitting; the particles live out their lives.
    void stop(Reach reach = Reach::WithChildren);
    void pause(Reach reach = Reach::WithChildren);
    /// Removes the live particles.
    void clear(Reach reach = Reach::WithChildren);
    /// Adds particles at once, as far as there is room.
    void emit(int count, Reach reach = Reach::Alone);

    bool isEmitting() const { return simulation.isEmitting() && !paused; }
    bool isPaused() const { return paused; }
    /// Neither emitting nor showing anything.
    bool isStopped() const { return !simulation.isEmitting() && particleCount() == 0; }
    bool isPlaying() const { return !isStopped() && !paused; }
    /// Whether any system in reach has yet to stop.
    bool isAnyAlive(Reach reach = Reach::WithChildren) const;

    int particleCount() const { return static_cast<int>(simulation.particles().size()); }
    /// The live particles, oldest first, to read or to steer. Good until the system next emits or steps.
    std::span<Particle> particles() { return simulation.particles(); }

    Box bounds() const override;

    /// Each particle shows one of these; without any it is a plain square.
    std::vector<Art> art;
    bool playOnEnable = true;
    float simulationSpeed = 1;
    bool realTime = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onEffects() override;
    void draw(Painter& painter) override;

    void startEmitting();
    void drawParticle(Painter& painter, const Particle& particle, const Affine& toWorld, float unit) const;
    Color colorOf(const Particle& particle) const;
    const Art& artOf(const Particle& particle) const;
    float growthOf(const Particle& particle) const;
    float largestSize() const;
    Affine emitterInSpace() const;
    Affine spaceInWorld() const;
    /// How long a unit of the object is in the world.
    float worldUnit() const;

    bool additive = false;
    ParticleSimulation simulation{*this};
    bool paused = false;
};

} // namespace engine
