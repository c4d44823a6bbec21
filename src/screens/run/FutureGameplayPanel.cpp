/*
 * Copies the player character's score into a text each frame and passes the pause button on to the
 * run control.
 */
#include "screens/run/FutureGameplayPanel.h"

#include "presentation/localization/LocalizedTextContainer.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/panels/PanelHelper.h"

void FutureGameplayPanel::describe(engine::Type<FutureGameplayPanel>& type) {
    type.field("score", &FutureGameplayPanel::score);
    type.method("pauseButtonWasPressed", &FutureGameplayPanel::pauseButtonWasPressed);
}

void FutureGameplayPanel::showGameplayPanel() {
    PanelHelper::clearToPanels(panelGroup);
}

void FutureGameplayPanel::pauseButtonWasPressed() {
    GameplayControl::instance()->SetPause(true, true, false);
}

void FutureGameplayPanel::onFrame() {
    // The run and its character must both exist whenever this panel gets a frame, as neither is
    // tested here.
    score->showNumber(GameplayControl::instance()->character->Score);
}
