#pragma once

namespace engine {

/// Makes the engine's own components and assets known to templates.
void registerEngineTypes();

} // namespace engine
