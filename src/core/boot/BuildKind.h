#pragma once

#include "engine/base/Services.h"

/// Which program is running. All are made of the same objects, so this is set at start-up, not compiled in.
struct BuildKind {
    bool development = false;
};

/// True in orvel-dev and under `orvel-play --development`.
inline bool isDevelopmentBuild() {
    return engine::service<BuildKind>().development;
}
