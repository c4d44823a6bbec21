#pragma once

#include "screens/panels/PanelScreen.h"

class ObjectivesCharacterDisplay;

/// Stands over a paused run: shows the team, and resumes the run or gives it up.
class GamePausePanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GamePausePanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<GamePausePanel>& type);

    static void show();
    static void hide();

    void unPausedButtonWasPressed();
    void hubButtonWasPressed();

    void panelWillMoveIn() override;

private:
    void onFirstFrame() override;

    static void quitLevel();
    static void refuseCheat(std::string_view cheat);

    std::vector<engine::Ref<ObjectivesCharacterDisplay>> teamCharacters;
    std::vector<engine::Ref<engine::Object>> cheatButtons;
    engine::Ref<engine::Object> exitButton;
};
