#pragma once

#include "engine/scene/Scenes.h"

/// The first thing that runs, before any service starts.
// TODO: ask for the player's age and consent before going on.
class AgeGateController : public engine::Component {
    void onCreate() override { engine::scenes().load("Boot"); }
};
