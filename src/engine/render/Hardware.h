#pragma once

#include "engine/base/Services.h"

#include <string>

namespace engine {

/// What the engine knows of the machine that it draws on, filled in when a display opens, and how much it
/// asks of it.
struct Hardware {
    std::string graphicsName;
    /// 0 when the driver does not tell, as OpenGL ES does not.
    int graphicsMegabytes = 0;
    bool drawsOnOwnThread = false;
    /// 0 when unknown.
    float dotsPerInch = 0;
    bool hasTouchScreen = false;

    /// At 0 art is rasterised more coarsely than at 1, which saves time and memory.
    int qualityLevel = 1;
};

inline Hardware& hardware() {
    return service<Hardware>();
}

} // namespace engine
