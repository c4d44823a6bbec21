#pragma once

#include <cstdint>

/// The frame clocks. Game time follows the time scale; real time does not. Both stand still within a frame.
namespace engine::time {

/// The game always steps by this many seconds, whatever the display does.
inline constexpr double stepSeconds = 1.0 / 60;

/// Game seconds that this frame covers.
float delta();
/// Real seconds that this frame covers: more than a step after the game has fallen behind or slept.
float realDelta();

/// Game seconds since the engine started.
double now();
/// Real seconds since the engine started.
double realNow();

/// How many frames have begun.
std::int64_t frame();

float scale();
/// Sets how fast game time runs from the next frame on; 0 stops it.
void setScale(float scale);

/// Compares times with a little slack, so that a wait of 0.1f seconds takes six steps and not seven.
constexpr bool hasReached(double now, double moment) {
    return now >= moment - 1e-6;
}

/// Begins a frame. Only the engine calls this.
void advance(double realSeconds);

} // namespace engine::time
