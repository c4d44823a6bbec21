#pragma once

#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"

// Early forms of the world map, kept beside it. Nothing in the game shows them; each lists a few levels of
// its own and starts them in its own way.

/// Starts a level by way of the team screen.
class YorvWorldPanelDemo : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/YorvWorldPanelDemo";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<YorvWorldPanelDemo>& type);

    void tryStartLevel(const std::string& levelId);
};

/// Starts a level of the future city with one traveller of its own, by way of the level information.
class FutureWorldPanelDemo : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/FutureWorldPanelDemo";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<FutureWorldPanelDemo>& type);

    void backButtonWasPressed();
    void playButtonWasPressed();
    void tryStartLevel(const std::string& levelId);
    void updateLevelList() {}

private:
    std::string demoCharacter;
};

/// A world still to come, with only the way back.
class ModernWorldPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/ModernWorldPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<ModernWorldPanel>& type);

    void backButtonWasPressed();
};
