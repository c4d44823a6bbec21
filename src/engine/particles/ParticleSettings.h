#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Timeline.h"

namespace engine {

/// The bounds of a number that each particle draws for itself.
struct Range {
    /// Reads "min max", or one number for both.
    static Range parse(std::string_view text);

    float min = 0;
    float max = 0;
};

/// Particles that appear together, once or several times over.
struct Burst {
    /// Reads "time count" or "time count times interval".
    static Burst parse(std::string_view text);

    float lastTime() const { return time + interval * static_cast<float>(times - 1); }
    /// How many of its times have come `seconds` into a round.
    int timesBy(double seconds) const;

    float time = 0;
    int count = 1;
    int times = 1;
    float interval = 0;
};

/// Where particles appear. From a circle or its rim they fly outwards.
enum class EmitterShape { Point, Circle, Ring, Box };

/// What particles are left behind in: `Local` ones move with their object, `World` ones do not.
enum class ParticleSpace { Local, World };

/// How a particle system emits, and how its particles move and change. Code may change any of it at any time.
///
/// Lengths are in the units of the emitting object, times in seconds and angles in degrees.
struct ParticleSettings {
    /// Seconds of one round of emission; a round always lasts to its last burst.
    float roundSeconds() const;

    // Emission
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// A loop starts as if it had long been running.
    bool prewarm = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 100;

    // Emitter
    EmitterShape shape = EmitterShape::Point;
    Vec3 shapeOffset{0};
    float radius = 0.5f;
    Vec2 boxSize{1};
    /// Anticlockwise from the right, so 90 is up.
    float direction = 90;
    /// The width of the fan round `direction`.
    float spread = 360;
    /// Scales the circle and the speeds along y, to lay an effect flat on the ground.
    float flatten = 1;

    // A new particle
    Range lifetime{1, 1};
    Range speed{1, 1};
    /// The longer side of its art.
    Range size{1, 1};
    Range angle;
    /// Degrees a second.
    Range spin;
    /// It takes one of these or, with `blendColors`, any colour between two neighbours.
    std::vector<Color> colors;
    bool blendColors = false;

    // Its life, over which the curves run from 0 to 1
    ParticleSpace space = ParticleSpace::Local;
    Vec2 gravity{0};
    /// The speed falls to 1/e in 1/drag seconds.
    float drag = 0;
    /// Turns the art's right side to where the particle is heading.
    bool faceMotion = false;
    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;
};

} // namespace engine
