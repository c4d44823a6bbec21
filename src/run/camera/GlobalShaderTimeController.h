#pragma once

#include "core/objects/SingletonBehaviour.h"

#include <cmath>

/// Keeps "_GlobalTime", the clock for looks that move by themselves. It wraps, so that it stays precise.
class GlobalShaderTimeController : public SingletonBehaviour<GlobalShaderTimeController> {
public:
    /// Real seconds since the start, from 0 to 100 and round again.
    static float globalTime() { return static_cast<float>(std::fmod(engine::time::realNow(), 100)); }
};
