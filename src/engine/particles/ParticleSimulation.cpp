/*
 * Runs the particles of one system step by step: the live ones move, those whose lifetime is over
 * go, and new ones appear. Emission walks through the step's time round by round, and both bursts
 * and the steady stream end in spawn, which keeps to the limit on particles. The settings are read
 * anew in each step, so changes to them take effect while it runs. reserve() also seeds the random
 * state, so it belongs before the first emission.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/base/Services.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float prewarmStep = 1.0f / 20;
constexpr float longestPrewarm = 60;

/// Gives each system a different stretch of the random sequence, the same in every run.
struct ParticleSeeds {
    std::uint64_t last = 0;
};

// The SplitMix64 generator.
std::uint64_t nextBits(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

} // namespace

void ParticleSimulation::reserve() {
    live.reserve(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
    // Seeded once, so that a later call does not restart the sequence.
    if (randomState == 0) {
        randomState = nextBits(service<ParticleSeeds>().last);
    }
}

void ParticleSimulation::start() {
    emitting = true;
    // Live particles rule out a warm-up, which would lay a second crop over them. A warm-up also
    // takes the place of the delay.
    warmUpDue = settings.loop && settings.prewarm && live.empty();
    delayLeft = warmUpDue ? 0 : settings.delay;
    roundTime = 0;
    roundIsNew = true;
    owed = 0;
}

void ParticleSimulation::warmUp(const Affine& emitter) {
    // A longest lifetime of 1.01 s gives 20 whole steps, and the loop runs one more, so 1.05 s
    // pass and the first particles have had time to die.
    const auto steps = static_cast<int>(std::min(settings.lifetime.max, longestPrewarm) / prewarmStep);
    for (int step = 0; step <= steps; ++step) {
        advance(prewarmStep, emitter);
    }
}

void ParticleSimulation::advance(float seconds, const Affine& emitter) {
    // The flag is cleared before the call, because warmUp calls advance in turn and would
    // otherwise recurse without end.
    if (std::exchange(warmUpDue, false)) {
        warmUp(emitter);
    }
    // Moving comes before emission, since spawn itself brings a newcomer up to the present.
    // Dropping the dead first also makes room for it.
    for (Particle& particle : live) {
        move(particle, seconds, emitter);
    }
    std::erase_if(live,
                  [](const Particle& particle) { return time::hasReached(particle.age, particle.lifetime); });
    runEmission(seconds, emitter);
}

void ParticleSimulation::move(Particle& particle, float seconds, const Affine& emitter) const {
    const Vec2 before = particle.velocity;
    particle.velocity += settings.gravity * glm::length(emitter.y) * seconds;
    particle.velocity *= std::exp(-settings.drag * seconds);
    // The mean of the old and new velocity makes constant gravity exact when there is no drag:
    // from rest, 10 units/s² for 0.1 s gives a speed of 1 and a move of 0.05.
    particle.position += Vec3((before + particle.velocity) * 0.5f * seconds, 0);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSimulation::runEmission(float seconds, const Affine& emitter) {
    // Time left over after the delay goes into emission at once. A delay of 0.3 s and a step of
    // 0.1 s leave -0.2, so 0.2 s of delay remain.
    double left = seconds - delayLeft;
    delayLeft = std::max(-left, 0.0);
    const double length = settings.roundSeconds();
    while (emitting && left >= 0) {
        // A step may cross the end of a round: at 0.9 of 1 s, a step of 0.3 s spends 0.1 s here
        // and the other 0.2 s in the next round of a loop.
        const double span = std::clamp(length - roundTime, 0.0, left);
        left -= span;
        // A new round counts from -1, because a burst at time 0 would already be counted at 0 and
        // so would not fire.
        emitBursts(std::exchange(roundIsNew, false) ? -1 : roundTime, roundTime + span, emitter);
        emitStream(span, left, emitter);
        roundTime += span;
        if (!time::hasReached(roundTime, length)) {
            break;
        }
        emitting = settings.loop;
        roundTime = 0;
        roundIsNew = true;
    }
}

void ParticleSimulation::emitStream(double seconds, double secondsSince, const Affine& emitter) {
    if (settings.rate <= 0) {
        return;
    }
    constexpr double almostOne = 0.9999;
    // Each starts as old as it would be by now, so that a fast stream does not come in clumps.
    for (owed += settings.rate * seconds; owed >= almostOne; owed -= 1) {
        // At 100 a second, a span of 0.05 s owes 5 particles, which start at ages 0.04 down to 0,
        // oldest first. The debt is paid even when there is no room, so it does not pile up.
        spawn(static_cast<float>(std::max(owed - 1, 0.0) / settings.rate + secondsSince), emitter);
    }
}

void ParticleSimulation::emitBursts(double from, double to, const Affine& emitter) {
    for (const Burst& burst : settings.bursts) {
        for (int fired = burst.timesBy(from); fired < burst.timesBy(to); ++fired) {
            emit(burst.count, emitter);
        }
    }
}

void ParticleSimulation::emit(int count, const Affine& emitter) {
    for (int made = 0; made < count && !isFull(); ++made) {
        spawn(0, emitter);
    }
}

void ParticleSimulation::spawn(float age, const Affine& emitter) {
    if (isFull()) {
        return;
    }
    const float bearing = radians(settings.direction + settings.spread * draw({-0.5f, 0.5f}));
    const Vec2 heading(std::cos(bearing), std::sin(bearing) * settings.flatten);

    Particle particle;
    particle.position = emitter.point(settings.shapeOffset + Vec3(drawPlace(heading), 0));
    particle.velocity = emitter.direction(Vec3(heading * draw(settings.speed), 0));
    particle.lifetime = draw(settings.lifetime);
    particle.size = draw(settings.size);
    particle.angle = draw(settings.angle);
    particle.spin = draw(settings.spin);
    particle.color = drawColor();
    particle.variant = draw();
    // A newcomer that would already have died is left out; the others are moved on by their age in
    // one go.
    if (age < particle.lifetime) {
        move(particle, age, emitter);
        live.push_back(particle);
    }
}

Vec2 ParticleSimulation::drawPlace(Vec2 heading) {
    switch (settings.shape) {
    case EmitterShape::Circle:
        // The square root spreads places evenly over the area: a draw of 0.25 lands at half the
        // radius, and the inner half of the radius holds a quarter of the area.
        return heading * settings.radius * std::sqrt(draw());
    case EmitterShape::Ring:
        return heading * settings.radius;
    case EmitterShape::Box:
        return settings.boxSize * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    case EmitterShape::Point:
        break;
    }
    return Vec2(0);
}

Color ParticleSimulation::drawColor() {
    const std::vector<Color>& colors = settings.colors;
    if (colors.size() < 2) {
        return colors.empty() ? Color::white() : colors.front();
    }
    // Blending picks a pair of neighbours, so 3 colours give 2 choices and index + 1 stays within
    // the list.
    const std::size_t choices = colors.size() - (settings.blendColors ? 1 : 0);
    const auto index = static_cast<std::size_t>(draw() * static_cast<double>(choices));
    return settings.blendColors ? engine::mix(colors[index], colors[index + 1], draw()) : colors[index];
}

float ParticleSimulation::draw(Range range) {
    // The top 24 bits fit a float exactly and give a fraction from 0 to just below 1, so an index
    // made from it stays below the count.
    return engine::mix(range.min, range.max, static_cast<float>(nextBits(randomState) >> 40) * 0x1p-24f);
}

} // namespace engine
