/*
 * Shows the team over a paused run and lets the player resume or leave. panelWillMoveIn refreshes
 * the team displays and the exit button from the run each time the panel opens. Resuming lifts the
 * pause and hides the panel at once, while leaving goes through a confirmation that holds
 * quitLevel as its callback. The cheat buttons are switched off on the first frame, and their
 * handlers only log an error.
 */
#include "screens/run/GamePausePanel.h"

#include "run/control/GameplayControl.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/map/ObjectivesCharacterDisplay.h"
#include "screens/panels/PanelHelper.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/catalogue/LevelSaveController.h"

void GamePausePanel::describe(engine::Type<GamePausePanel>& type) {
    type.field("teamCharacters", &GamePausePanel::teamCharacters);
    type.field("cheatButtons", &GamePausePanel::cheatButtons);
    type.field("exitButton", &GamePausePanel::exitButton);
    type.method("unPausedButtonWasPressed", &GamePausePanel::unPausedButtonWasPressed);
    type.method("hubButtonWasPressed", &GamePausePanel::hubButtonWasPressed);
    // The name stays bound to a handler that does nothing, so this press neither resumes nor
    // leaves the run.
    type.method("backButtonWasPressed", [](GamePausePanel&) {});
    // The cheat names stay registered too, so a call by name reaches refuseCheat and leaves the
    // run unchanged.
    type.method("debugLoseGame", [](GamePausePanel&) { refuseCheat("debugLoseGame"); });
    type.method("debugWinGame", [](GamePausePanel&) { refuseCheat("debugWinGame"); });
    type.method("debugGodMode", [](GamePausePanel&) { refuseCheat("debugGodMode"); });
    type.method("debugSkipTute", [](GamePausePanel&) { refuseCheat("debugSkipTute"); });
    type.method("debugToggleControlDebug", [](GamePausePanel&) { refuseCheat("debugToggleControlDebug"); });
}

void GamePausePanel::show() {
    PanelHelper::show(resourcePath);
}

void GamePausePanel::hide() {
    PanelHelper::hide(resourcePath);
}

void GamePausePanel::onFirstFrame() {
    for (engine::Object* button : cheatButtons) {
        // Slots in the list may be empty and are passed over.
        if (button) {
            button->setActive(false);
        }
    }
}

void GamePausePanel::panelWillMoveIn() {
    const GameplayControl& run = *GameplayControl::instance();
    exitButton->setActive(!run.isActiveDailyMission());

    const GameplayControl::Team& team = run.GetPlayerCharacterList();
    for (std::size_t slot = 0; slot < teamCharacters.size(); ++slot) {
        // Displays beyond the team are hidden: with four displays and a team of three, slot 3 goes
        // dark and is given no member. The same test guards the index into team below.
        teamCharacters[slot]->object().setActive(slot < team.size());
        if (slot < team.size()) {
            teamCharacters[slot]->SetDisplay(team[slot]);
        }
    }
}

void GamePausePanel::unPausedButtonWasPressed() {
    GameplayControl::instance()->SetPause(false, true, false);
    hide();
}

void GamePausePanel::hubButtonWasPressed() {
    GenericConfirmPanel::showPanel("exit_game_warning", quitLevel);
}

void GamePausePanel::quitLevel() {
    GameplayControl& run = *GameplayControl::instance();
    // The level is logged and saved as the last one played before the run is failed, so both calls
    // read it from a run that has not yet ended.
    MirelayAnalyticsController::logEventDidQuitLevel(run.GetCurrLevel(), run.isActiveDailyMission());
    LevelSaveController::instance()->UpdateLastLevelPlayed(run.GetCurrLevel());
    run.ForceFailGame();
    hide();
}

void GamePausePanel::refuseCheat(std::string_view cheat) {
    ZDebug::LogError("[GamePausePanel] Player tried to use cheat '{}' in a release build", cheat);
}
