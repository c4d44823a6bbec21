/*
 * Keeps the frame clocks in a service, so they start afresh after services end. `advance` moves
 * them all together, and the other functions read what it left or set the scale for its next call.
 */
#include "engine/base/Time.h"

#include "engine/base/Services.h"

#include <algorithm>

namespace engine::time {
namespace {

struct Clocks {
    // Until the first `advance`, a frame already counts as one full step.
    double delta = stepSeconds;
    double realDelta = stepSeconds;
    double now = 0;
    double realNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
};

Clocks& clocks() {
    return service<Clocks>();
}

} // namespace

float delta() {
    return static_cast<float>(clocks().delta);
}

float realDelta() {
    return static_cast<float>(clocks().realDelta);
}

double now() {
    return clocks().now;
}

double realNow() {
    return clocks().realNow;
}

std::int64_t frame() {
    return clocks().frame;
}

float scale() {
    return clocks().scale;
}

void setScale(float scale) {
    clocks().scale = std::max(scale, 0.0f);
}

void advance(double realSeconds) {
    Clocks& state = clocks();
    // Game time ignores `realSeconds`: at scale 0.5 a frame adds 1/120 of a second however long it
    // really took.
    state.delta = stepSeconds * state.scale;
    state.realDelta = realSeconds;
    state.now += state.delta;
    state.realNow += realSeconds;
    ++state.frame;
}

} // namespace engine::time
