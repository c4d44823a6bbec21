#pragma once

#include "engine/scene/Component.h"

/// The two hooks of the boot, which start the subsystems' work and show the first screen.
class GameOverseer : public engine::Component {
public:
    static void describe(engine::Type<GameOverseer>& type);

    void preBoot();
    void bootDidComplete();

    /// True once the first screen is up.
    static bool bootDidFinish();
    static bool IsPellumBuild();

    static void showHub();
    static void hideMainNavigation();

private:
    static void showFirstScreen();
};
