#pragma once

#include "engine/scene/Scenes.h"

/// The first thing that runs, before any service starts.
// TODO: ask for the player's age and consent before going on.
class AgeGateController : public engine::Component {
public:
    /// The age entered, plus the whole years since; -1 when none was entered.
    static int PlayerAge();

private:
    void onCreate() override { engine::scenes().load("Boot"); }
};
