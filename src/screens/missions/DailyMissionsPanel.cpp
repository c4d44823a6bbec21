/*
 * Fills a fixed set of rows with the active missions and, in a regular game, asks the backend how
 * long the daily cycle still lasts. The rows are filled at once in panelWillMoveIn, while the
 * timer row stays hidden until the answer arrives. isShown is set after moving in and cleared as
 * moving out begins; in between, a RefreshDailyMissions message fills the rows again.
 */
#include "screens/missions/DailyMissionsPanel.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionDisplay.h"
#include "progression/missions/MissionHandler.h"
#include "run/control/GameplayControl.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/panels/PanelHelper.h"
#include "state/time/TimeController.h"
#include "ui_framework/PLSR.h"

void DailyMissionsPanel::describe(engine::Type<DailyMissionsPanel>& type) {
    type.field("missions", &DailyMissionsPanel::missions);
    type.field("eventTimer", &DailyMissionsPanel::eventTimer);
    type.field("eventTitle", &DailyMissionsPanel::eventTitle);
    type.field("timerRow", &DailyMissionsPanel::timerRow);
    type.field("noMissions", &DailyMissionsPanel::noMissions);
    type.method("backButtonWasPressed", &DailyMissionsPanel::backButtonWasPressed);
}

void DailyMissionsPanel::showPanel() {
    PanelHelper::show(resourcePath);
}

// Static, so it finds the screen through the panel helper. With no helper, or no such panel there
// yet, the answer is false.
bool DailyMissionsPanel::IsShown() {
    const auto helper = PanelHelper::instance();
    const PanelMover* mover = helper ? helper->panelWithResourcePath(resourcePath) : nullptr;
    const auto* panel = mover ? mover->object().get<DailyMissionsPanel>() : nullptr;
    return panel && panel->isShown;
}

void DailyMissionsPanel::onCreate() {
    refreshListener = PLSR::Listener(*this, "RefreshDailyMissions", &DailyMissionsPanel::missionsDidRefresh);
}

// A refresh that comes while the screen is away can be passed over, because panelWillMoveIn fills
// the rows anyway.
void DailyMissionsPanel::missionsDidRefresh() {
    if (isShown) {
        fillRows();
    }
}

void DailyMissionsPanel::panelWillMoveIn() {
    fillRows();
    // Hidden on each move-in, so a time from an earlier visit is not seen while the new one loads.
    // For other game types nothing is loaded and the row stays hidden.
    if (timerRow) {
        timerRow->setActive(false);
    }
    const auto run = GameplayControl::instance();
    if (run && run->GetCurrGameType() == GameType::REGULAR_GAME) {
        loadTimeLeft();
    }
    if (eventTimer) {
        // In Arabic the timer comes first among its siblings, otherwise last. Both cases are set
        // each time, so a change of language between two visits takes effect.
        if (SimplifiedLocControl::currentLanguageCode() == "AR") {
            eventTimer->object().setAsFirstSibling();
        } else {
            eventTimer->object().setAsLastSibling();
        }
    }
    if (eventTitle) {
        eventTitle->presetAR();
    }
}

// Row number i shows mission number i. With 5 rows and 3 missions, rows 0 to 2 are filled, rows 3
// and 4 are switched off and an error is logged. With more missions than rows the surplus is left
// out without a message.
void DailyMissionsPanel::fillRows() {
    const auto controller = MissionController::instance();
    const std::vector<MissionHandler*> active =
        controller ? controller->activeMissions() : std::vector<MissionHandler*>{};
    for (std::size_t row = 0; row < missions.size(); ++row) {
        // An unset row is skipped but still uses up its number, so the mission of that number is
        // not shown.
        if (!missions[row]) {
            continue;
        }
        missions[row]->object().setActive(row < active.size());
        if (row < active.size()) {
            missions[row]->reset(*active[row]);
        }
    }
    // No missions at all is the usual state of a start without the backend, which the note explains.
    if (active.empty()) {
        ZDebug::LogWarning("[DailyMissionsPanel] There are {} mission rows but no active missions",
                           missions.size());
    } else if (missions.size() > active.size()) {
        ZDebug::LogError("[DailyMissionsPanel] There are {} mission rows but {} active missions",
                         missions.size(), active.size());
    }
    if (noMissions) {
        noMissions->setActive(active.empty());
    }
}

void DailyMissionsPanel::loadTimeLeft() {
    const auto backend = PlayFabController::instance();
    // Tested before the spinner appears, as no answer would come to take it away again.
    if (!backend || !eventTimer) {
        return;
    }
    SpinnerPanel::showSpinner(true);
    backend->GetCurrentDailyLevelData(whileAlive([this](const std::optional<PlayFabDailyLevelData>& data) {
        // Comes before the data is looked at, so the spinner goes on failure as well.
        SpinnerPanel::hideSpinner();
        if (!data) {
            ZDebug::LogError(
                "Failed to get daily level data so we probably shouldn't enable the daily UI for the player");
            GenericErrorPanel::showPanel("generic_server_error");
            return;
        }
        const platform::TimeSpan left = data->GetTimeRemainingForCurrentDailyLevel();
        ZDebug::Log(
            "Got daily level data for day number '{}', which includes a seed value of '{}', and the daily "
            "level ends in {} minutes",
            data->DayNumber, data->Seed, text::general(left.totalMinutes()));
        // The text is set before the row is switched on, so the row appears with the new time. On
        // failure the function has returned above, and the row stays hidden.
        eventTimer->setLocalizationKey("daily_expire", TimeController::getTimeUntilTimespanEndsString(left));
        if (timerRow) {
            timerRow->setActive(true);
        }
    }));
}

void DailyMissionsPanel::panelDidMoveIn() {
    isShown = true;
}

void DailyMissionsPanel::panelWillMoveOut() {
    // Cleared at the start of moving out, so a refresh during the movement leaves the rows as they
    // are.
    isShown = false;
    cancelCalls();
}

void DailyMissionsPanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath);
}
