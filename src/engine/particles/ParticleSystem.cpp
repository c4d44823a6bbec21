/*
 * Connects the particle simulation to the scene: commands start, pause or clear it, the effects
 * step advances it, and drawing turns its particles into placed, tinted pictures. Commands can
 * also reach the systems on objects below, while enabling and disabling act on this system alone.
 * Particles are simulated either in the object's own space or in the world, and a pair of
 * transforms keeps stepping and drawing in agreement about which. The pause flag is kept here,
 * outside the simulation, and holds back only the stepping, so paused particles are still drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Painter.h"

#include <cmath>

namespace engine {
namespace {

/// Real time may leap by hours after the game has slept.
constexpr float longestRealStep = 0.25f;

// `System` may be const, which lets isAnyAlive share this walk. An object with several particle
// systems has each of them visited.
template <class System, class Visitor>
void forEachInReach(System& system, Reach reach, const Visitor& visitor) {
    if (reach == Reach::Alone) {
        visitor(system);
        return;
    }
    system.object().visit([&visitor](const Object& object) {
        for (const auto& component : object.components()) {
            if (auto* found = dynamic_cast<System*>(component.get())) {
                visitor(*found);
            }
        }
    });
}

/// The extent of a particle of size 1 round its pivot.
Box unitBox(const Art& art) {
    if (!art) {
        return {Vec2(-0.5f), Vec2(0.5f)};
    }
    const Box box = art.box();
    // Dividing both corners by the longer side keeps the proportions and the pivot: a box from (0,
    // 0) to (40, 20) becomes (0, 0) to (1, 0.5).
    const float longerSide = std::max(box.size().x, box.size().y);
    return {box.min / longerSide, box.max / longerSide};
}

void describeEmission(Type<ParticleSystem>& type) {
    type.field("delay", &ParticleSettings::delay);
    type.field("duration", &ParticleSettings::duration);
    type.field("loop", &ParticleSettings::loop);
    type.field("prewarm", &ParticleSettings::prewarm);
    type.field("rate", &ParticleSettings::rate);
    type.field("bursts", &ParticleSettings::bursts);
    // This replaces the whole list with a single burst at the start of the round.
    type.shorthand("burst", [](ParticleSystem& system, int count) { system.bursts = {{0, count}}; });
    type.field("maxParticles", &ParticleSettings::maxParticles);
    type.field("shape", &ParticleSettings::shape);
    type.field("shapeOffset", &ParticleSettings::shapeOffset);
    type.field("radius", &ParticleSettings::radius);
    type.field("boxSize", &ParticleSettings::boxSize);
    type.field("direction", &ParticleSettings::direction);
    type.field("spread", &ParticleSettings::spread);
    type.field("flatten", &ParticleSettings::flatten);
}

void describeParticles(Type<ParticleSystem>& type) {
    type.field("lifetime", &ParticleSettings::lifetime);
    type.field("speed", &ParticleSettings::speed);
    type.field("size", &ParticleSettings::size);
    type.field("angle", &ParticleSettings::angle);
    type.field("spin", &ParticleSettings::spin);
    type.field("colors", &ParticleSettings::colors);
    type.field("blendColors", &ParticleSettings::blendColors);
    type.field("space", &ParticleSettings::space);
    type.field("gravity", &ParticleSettings::gravity);
    type.field("drag", &ParticleSettings::drag);
    type.field("faceMotion", &ParticleSettings::faceMotion);
    type.field("sizeOverLife", &ParticleSettings::sizeOverLife);
    type.field("alphaOverLife", &ParticleSettings::alphaOverLife);
    type.field("colorOverLife", &ParticleSettings::colorOverLife);
}

} // namespace

void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.base<Renderer>();
    describeEmission(type);
    describeParticles(type);
    type.field("art", &ParticleSystem::art);
    type.field("additive", &ParticleSystem::additive);
    type.field("playOnEnable", &ParticleSystem::playOnEnable);
    type.field("simulationSpeed", &ParticleSystem::simulationSpeed);
    type.field("realTime", &ParticleSystem::realTime);
    // The lambdas supply the default reach, which a pointer to a member function would not carry:
    // play, stop and clear include the children, emit does not.
    type.method("play", [](ParticleSystem& system) { system.play(); });
    type.method("stop", [](ParticleSystem& system) { system.stop(); });
    type.method("clear", [](ParticleSystem& system) { system.clear(); });
    type.method("emit", [](ParticleSystem& system, int count) { system.emit(count); });
}

void ParticleSystem::play(Reach reach) {
    forEachInReach(*this, reach, [](ParticleSystem& system) { system.startEmitting(); });
}

void ParticleSystem::startEmitting() {
    // The exchange comes first so that a pause is lifted in any case. A system that was paused, or
    // a loop that is still emitting, then carries on; a single round that is still emitting starts
    // over.
    const bool goesOn = std::exchange(paused, false) || (loop && simulation.isEmitting());
    if (!goesOn && isActiveAndEnabled()) {
        simulation.start();
    }
}

void ParticleSystem::stop(Reach reach) {
    forEachInReach(*this, reach, [](ParticleSystem& system) {
        system.simulation.stopEmitting();
        // A pause left standing would freeze the remaining particles instead of letting them live
        // out their lives.
        system.paused = false;
    });
}

void ParticleSystem::pause(Reach reach) {
    // A stopped system is not marked as paused, or the next play would take itself for a resume
    // and start nothing.
    forEachInReach(*this, reach, [](ParticleSystem& system) { system.paused = !system.isStopped(); });
}

void ParticleSystem::clear(Reach reach) {
    forEachInReach(*this, reach, [](ParticleSystem& system) {
        system.simulation.clear();
        // The particles are gone by now, so a pause survives only if emission is still under way.
        // Otherwise the next play must start afresh.
        system.paused = system.paused && !system.isStopped();
    });
}

void ParticleSystem::emit(int count, Reach reach) {
    forEachInReach(*this, reach, [count](ParticleSystem& system) {
        // Emission need not be running: the new particles alone make the system count as playing,
        // so onEffects moves them on unless it is paused.
        if (system.isActiveAndEnabled()) {
            system.simulation.emit(count, system.emitterInSpace());
        }
    });
}

bool ParticleSystem::isAnyAlive(Reach reach) const {
    bool alive = false;
    forEachInReach(*this, reach, [&alive](const ParticleSystem& system) { alive |= !system.isStopped(); });
    return alive;
}

void ParticleSystem::onCreate() {
    simulation.reserve();
    shading().additive = additive;
}

void ParticleSystem::onEnable() {
    if (playOnEnable) {
        startEmitting();
    }
}

void ParticleSystem::onDisable() {
    // Stopping first also lifts a pause, so the system ends up fully stopped and a later play
    // begins anew.
    stop(Reach::Alone);
    clear(Reach::Alone);
}

void ParticleSystem::onEffects() {
    const float seconds = realTime ? std::min(time::realDelta(), longestRealStep) : time::delta();
    // A step of no length is skipped, so a speed of 0 freezes the particles and puts off a warm-up
    // that is due.
    if (isPlaying() && seconds * simulationSpeed > 0) {
        simulation.advance(seconds * simulationSpeed, emitterInSpace());
    }
}

Affine ParticleSystem::emitterInSpace() const {
    // This and spaceInWorld complement each other. World particles take the object's transform
    // once, at birth, and are drawn as they are; local ones are born untransformed and take it
    // whenever they are drawn, so they follow the object.
    return space == ParticleSpace::World ? object().localToWorld() : Affine();
}

Affine ParticleSystem::spaceInWorld() const {
    return space == ParticleSpace::World ? Affine() : object().localToWorld();
}

float ParticleSystem::worldUnit() const {
    // The y axis stands for the scale in both directions, so an object stretched along x alone
    // does not enlarge its particles.
    return glm::length(object().localToWorld().y);
}

const Art& ParticleSystem::artOf(const Particle& particle) const {
    // The result is a reference, so the empty art has to outlive the call.
    static const Art none;
    // The variant is fixed at birth, so a particle keeps its picture while the list stays the
    // same. With 3 pictures, 0.7 gives 2.1 and so the last one.
    return art.empty() ? none
                       : art[static_cast<std::size_t>(particle.variant * static_cast<double>(art.size()))];
}

float ParticleSystem::growthOf(const Particle& particle) const {
    // Values below 0 count as 0, since a negative size would turn the picture round.
    return sizeOverLife.empty() ? 1 : std::max(sizeOverLife(particle.lifeFraction()), 0.0f);
}

float ParticleSystem::largestSize() const {
    const auto peak = std::ranges::max_element(sizeOverLife.keys(), {}, &Keyframe::value);
    // The peak may be read only when there are keys; for an empty curve it points past the end.
    return size.max * (sizeOverLife.empty() ? 1 : peak->value);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const float life = particle.lifeFraction();
    Color color = colorOverLife.empty() ? particle.color : particle.color * colorOverLife.blendedAt(life);
    // The curve scales the alpha that the colours already give: 0.5 on the curve halves an alpha
    // of 0.5 to 0.25.
    color.a *= alphaOverLife.empty() ? 1 : clamp01(alphaOverLife(life));
    return color;
}

Box ParticleSystem::bounds() const {
    const Affine toWorld = spaceInWorld();
    const float unit = worldUnit();
    const Vec2 origin = object().position();
    std::optional<Box> box;
    for (const Particle& particle : simulation.particles()) {
        const Box extent = unitBox(artOf(particle));
        // The distance from the pivot to the farthest corner covers the particle at any angle, so
        // its turn need not be known. A plain square of size 2 reaches about 1.41.
        const float reach = glm::length(glm::max(-extent.min, extent.max)) * std::abs(particle.size) *
                            growthOf(particle) * unit;
        const Vec2 place = toWorld.point(particle.position);
        const Box own{place - reach, place + reach};
        box = box ? Box{glm::min(box->min, own.min), glm::max(box->max, own.max)} : own;
    }
    // Without particles the box shrinks to the object's own position.
    return box.value_or(Box{origin, origin});
}

void ParticleSystem::draw(Painter& painter) {
    const Affine toWorld = spaceInWorld();
    const float unit = worldUnit();
    for (const Particle& particle : simulation.particles()) {
        drawParticle(painter, particle, toWorld, unit);
    }
}

void ParticleSystem::drawParticle(Painter& painter, const Particle& particle, const Affine& toWorld,
                                  float unit) const {
    // A particle at rest has no heading, so it falls back on the direction of its space's x axis,
    // as it does without `faceMotion`.
    const bool hasHeading = faceMotion && particle.velocity != Vec2(0);
    const Vec3 heading = hasHeading ? toWorld.direction(Vec3(particle.velocity, 0)) : toWorld.x;
    const float turn = std::atan2(heading.y, heading.x) + radians(particle.angle);
    const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * particle.size * growthOf(particle) * unit;
    // The second axis is the first turned by 90 degrees, so the picture keeps its shape even under
    // an unevenly scaled object: a right of (2, 0) gives an up of (0, 2).
    const Affine placement{{right, 0}, {-right.y, right.x, 0}, {0, 0, 1}, toWorld.point(particle.position)};

    // One picture, at the largest size, serves every particle however it shrinks or grows.
    const Art& shown = artOf(particle);
    const Box box = unitBox(shown);
    painter.draw(painter.picture(shown, box.size() * largestSize() * unit), placement, box,
                 colorOf(particle));
}

} // namespace engine
