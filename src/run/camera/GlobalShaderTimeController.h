#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/base/Time.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>
#include <cmath>
#include <string_view>

/// Sets the shader value "_GlobalTime", the clock for looks that move by themselves, each frame. It wraps, so
/// that it stays precise.
class GlobalShaderTimeController : public SingletonBehaviour<GlobalShaderTimeController> {
public:
    static constexpr std::string_view globalTimeName = "_GlobalTime";

    /// `seconds` from 0 to 100 and round again: 230.5 is 30.5.
    static float wrapped(double seconds) {
        return static_cast<float>(std::clamp(seconds - 100 * std::floor(seconds / 100), 0.0, 100.0));
    }
    /// Real seconds since the start, wrapped.
    static float globalTime() { return wrapped(engine::time::realNow()); }

private:
    void onFrame() override { engine::ShaderGlobals::set(globalTimeName, globalTime()); }
};
