#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class BootController;

/// Reports the age that the gate has just stored, when the game it leads to starts. The gate's scene is gone
/// by then, so this lives on an object that outlives it.
class PlayerAgeRegistration : public engine::Component {
public:
    static void describe(engine::Type<PlayerAgeRegistration>& type);

    /// Reports at the game start of the boot controller of the scene that is loaded next.
    void reportAtGameStart() { waiting = true; }

private:
    void onSceneLoaded(std::string_view scene) override;
    void onDestroy() override { stopListening(); }
    void stopListening();

    /// Holds the boot controller. The first scene's replacement comes before it, and has none.
    std::string controlScene = "ControlScene";

    bool waiting = false;
    engine::Ref<BootController> bootController;
    engine::ListenerId listener = engine::ListenerId::None;
};
