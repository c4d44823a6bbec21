/*
 * Connects the buttons of three world panels to the game's flow. Two of them start a level, one by
 * way of character selection and the other with a fixed character, and two have a back button to
 * the hub.
 */
#include "screens/map/WorldPanelDemos.h"

#include "core/boot/GameOverseer.h"
#include "core/logging/ZDebug.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/levelinfo/ObjectivesPanelDemo.h"
#include "screens/panels/PanelHelper.h"

void YorvWorldPanelDemo::describe(engine::Type<YorvWorldPanelDemo>& type) {
    type.method("tryStartLevel", &YorvWorldPanelDemo::tryStartLevel);
}

// Sets the level before character selection opens, so the choice of a team is made for a run that
// already has its level.
void YorvWorldPanelDemo::tryStartLevel(const std::string& levelId) {
    GameplayControl::instance()->SetCurrLevel(levelId);
    PanelHelper::clearToPanels(CharSelectPanel::panelGroup);
}

void FutureWorldPanelDemo::describe(engine::Type<FutureWorldPanelDemo>& type) {
    type.field("demoCharacter", &FutureWorldPanelDemo::demoCharacter);
    type.method("backButtonWasPressed", &FutureWorldPanelDemo::backButtonWasPressed);
    type.method("playButtonWasPressed", &FutureWorldPanelDemo::playButtonWasPressed);
    type.method("tryStartLevel", &FutureWorldPanelDemo::tryStartLevel);
}

void FutureWorldPanelDemo::backButtonWasPressed() {
    GameOverseer::showHub();
}

void FutureWorldPanelDemo::playButtonWasPressed() {
    PanelHelper::clearToPanels(CharSelectPanel::panelGroup);
}

// Skips character selection: the run gets demoCharacter as its only member and goes on to the
// objectives.
void FutureWorldPanelDemo::tryStartLevel(const std::string& levelId) {
    const CharacterPtr traveller = CharacterSaveController::instance()->GetCharacterID(demoCharacter);
    // Checked before the run is touched, so an id missing from the roster leaves the current level
    // and screen as they were.
    if (!traveller) {
        ZDebug::LogError("[FutureWorldPanelDemo] The roster has no '{}' to play with", demoCharacter);
        return;
    }
    GameplayControl& run = *GameplayControl::instance();
    run.SetCurrLevel(levelId);
    run.SetNewPlayerCharacter({traveller});
    PanelHelper::clearToPanels(ObjectivesPanelDemo::panelGroup);
}

void ModernWorldPanel::describe(engine::Type<ModernWorldPanel>& type) {
    type.method("backButtonWasPressed", &ModernWorldPanel::backButtonWasPressed);
}

void ModernWorldPanel::backButtonWasPressed() {
    GameOverseer::showHub();
}
