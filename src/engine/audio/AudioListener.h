#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The place from which positional sources are heard. Of several, the one enabled first counts; with none,
/// every source sounds as if it stood at the listener.
class AudioListener : public Component {
public:
    static void describe(Type<AudioListener>& type);

    /// Holds every source where it is, except those that ignore the listener's pause.
    bool paused = false;

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
