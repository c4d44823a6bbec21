/*
 * Brings the player to the hub and leads on from it to the other screens. The static ways in set
 * or clear one shared flag before they switch panels, and the panel reads it once it has moved in,
 * to tell a return from the first showing after the boot. Then it runs the actions queued for that
 * moment. The buttons prepare the run's type, team or level where needed and then open the next
 * panel. A second, smaller panel plays fixed dialogues and reveals its play button afterwards.
 */
#include "screens/hub/HubPanel.h"

#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/base/Services.h"
#include "progression/achievements/AchievementController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/TopEdgeNavigation.h"
#include "screens/panels/PanelHelper.h"
#include "screens/story/VisualNovelSelectPanel.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "ui_framework/PLSR.h"

namespace {

struct HubState {
    /// The hub is being shown straight from the boot, whose first move-in is no return.
    bool bootToHub = false;
};

// Kept as a service and not in the panel, because the static functions set it without having a
// panel at hand.
HubState& state() {
    return engine::service<HubState>();
}

/// The next run is a regular one, with the saved team.
GameplayControl& prepareRegularRun() {
    // The run control and the saved characters must both exist by now; neither is checked for
    // null.
    GameplayControl& run = *GameplayControl::instance();
    run.SetGameType(GameType::REGULAR_GAME);
    run.SetNewPlayerCharacter(CharacterSaveController::instance()->GetTeamList());
    return run;
}

} // namespace

void HubPanel::describe(engine::Type<HubPanel>& type) {
    type.field("achievementsAlert", &HubPanel::achievementsAlert);
    type.method("worldSelectWasPressed", &HubPanel::worldSelectWasPressed);
    // Two method names lead to the same handler, here and for the visual novels below. Both are
    // bound by text, so a name has to stay as long as a button uses it.
    type.method("yorvWorldWasPressed", &HubPanel::worldSelectWasPressed);
    type.method("quickPlayButtonWasPressed", &HubPanel::quickPlayButtonWasPressed);
    type.method("characterSelectWasPressed", &HubPanel::characterSelectWasPressed);
    type.method("achievementsWasPressed", &HubPanel::achievementsWasPressed);
    type.method("visualNovelSelectWasPressed", &HubPanel::visualNovelSelectWasPressed);
    type.method("modernWorldWasPressed", &HubPanel::visualNovelSelectWasPressed);
    type.method("newLevelInfoWasPressed", &HubPanel::newLevelInfoWasPressed);
}

// The ways here

void HubPanel::clearToHub() {
    // Clears a mark that a boot may have left, so that this move-in is announced as a return.
    state().bootToHub = false;
    PanelHelper::clearToPanels(panelGroup);
}

void HubPanel::HardClearToHub() {
    // The run is ended before the panels change, and the hub is shown even when there is no run
    // control.
    if (const auto run = GameplayControl::instance()) {
        run->SilentKillGame(true);
    }
    clearToHub();
}

void HubPanel::bootToHub() {
    const auto tutorials = TutorialController::instance();
    const TutorialHandler* first = tutorials ? tutorials->firstTutorial() : nullptr;
    // A missing controller, a missing first tutorial and an unfinished one all count as not done:
    // no flag is set and no panel changes.
    if (!first || !first->isComplete()) {
        return;
    }
    // Set before the panels change, since panelDidMoveIn() reads it and may follow from that call.
    state().bootToHub = true;
    PanelHelper::clearToPanels(panelGroup);
}

// The panel

void HubPanel::onCreate() {
    // Hands out a pointer to the panel's own list, so that others append to it directly. The
    // pointer is good only while the panel lives, which is why onDestroy() disposes of the
    // responder.
    hubEntryActionsResponder =
        PLSR::Responder("HubEntryActions", [this] { return engine::Value(&hubEntryActions); }, *this);
}

void HubPanel::onDestroy() {
    if (hubEntryActionsResponder) {
        hubEntryActionsResponder->Dispose();
    }
}

void HubPanel::panelWillMoveIn() {
    if (achievementsAlert) {
        // Looked up anew at each move-in, as achievements may have been earned or collected since;
        // without a controller the alert is hidden.
        const auto achievements = AchievementController::instance();
        achievementsAlert->setActive(achievements && achievements->hasUncollectedAchievements());
    }
}

void HubPanel::panelDidMoveIn() {
    if (!state().bootToHub) {
        NotificationServer::postNotification("ReturnToHub");
    }
    // The mark covers one move-in. Left standing, it would silence the next real return, and the
    // figures would not be told their interactions again.
    state().bootToHub = false;
    // The list is emptied before anything runs. An action that appends another thus leaves this
    // loop undisturbed, and the new one waits for the next move-in.
    const std::vector<engine::Action> due = std::exchange(hubEntryActions, {});
    for (const engine::Action& action : due) {
        if (action) {
            action();
        }
    }
}

// The buttons

void HubPanel::worldSelectWasPressed() {
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void HubPanel::quickPlayButtonWasPressed() {
    GameplayControl& run = prepareRegularRun();
    // Chosen before the map opens, so that the level is already set when the map comes up.
    run.SetCurrLevel(LevelSaveController::instance()->GetLastLevelPlayed());
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void HubPanel::characterSelectWasPressed() {
    GameplayControl::instance()->SetGameType(GameType::NONE);
    PanelHelper::clearToPanels(CharSelectPanel::panelGroup);
}

void HubPanel::achievementsWasPressed() {
    PanelHelper::show(screenGroups::achievements.front());
}

void HubPanel::visualNovelSelectWasPressed() {
    PanelHelper::show(VisualNovelSelectPanel::resourcePath);
}

void HubPanel::newLevelInfoWasPressed() {
    // The rest waits for the dialogue to end. The callback uses no member of this panel, so it
    // does not need the panel to be alive.
    NarrativePanel::startNarrative("contenttute01", [] {
        prepareRegularRun();
        const std::string world = text::toLower(EnvironmentController::stringForKey("newLevelContent"));
        // The configured world name is lower-cased and joined to the level: "Desert" gives
        // "desertlevel01", which becomes the last level played before the map opens.
        LevelSaveController::instance()->UpdateLastLevelPlayed(world + "level01");
        PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    });
}

// The opening variant

void HubPanelOpening::describe(engine::Type<HubPanelOpening>& type) {
    type.field("playButton", &HubPanelOpening::playButton);
    type.field("speechBubble", &HubPanelOpening::speechBubble);
    type.method("showSpeechBubble", &HubPanelOpening::showSpeechBubble);
    type.method("narrativeStarted", &HubPanelOpening::narrativeStarted);
    type.method("narrativeDemo2", &HubPanelOpening::narrativeDemo2);
    // Bound to an empty action, so a press on that button is accepted here and leads nowhere.
    type.method("worldSelectWasPressed", [](HubPanelOpening&) {});
}

void HubPanelOpening::clearToHub() {
    PanelHelper::clearToPanels(panelGroup);
}

void HubPanelOpening::showSpeechBubble() {
    if (speechBubble) {
        speechBubble->setActive(true);
    }
}

void HubPanelOpening::narrativeStarted() {
    playOpening("future_test00");
}

void HubPanelOpening::narrativeDemo2() {
    playOpening("future_test01");
}

void HubPanelOpening::playOpening(std::string_view narrativeID) {
    PanelHelper::hide(TopEdgeNavigation::resourcePath);
    // The navigation hidden above comes back in this callback, together with the play button,
    // while the speech bubble goes. It touches members of the panel, hence the guard for a panel
    // that has gone by then.
    NarrativePanel::startNarrative(narrativeID, whileAlive([this] {
                                       PanelHelper::show(TopEdgeNavigation::resourcePath);
                                       NarrativePanel::hidePanel();
                                       if (playButton) {
                                           playButton->setActive(true);
                                       }
                                       if (speechBubble) {
                                           speechBubble->setActive(false);
                                       }
                                   }));
}
