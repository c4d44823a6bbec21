#pragma once

#include "engine/types/Type.h"

/// The camera's ready-made shakes.
enum class ShakeType { None, Minor, Medium, Major };

/// How hard, and for how many seconds, the camera shakes.
struct ShakeParams {
    static void describe(engine::Type<ShakeParams>& type) {
        type.field("strength", &ShakeParams::strength);
        type.field("duration", &ShakeParams::duration);
    }

    float strength = 0;
    float duration = 0;
};
