/*
 * Refreshes the collection screen as it moves in: every badge list beneath it is rebuilt, then the
 * achievements waiting to be collected are counted for the alert. The button methods lead away
 * from the screen, back to the hub or on to the achievements panel.
 */
#include "screens/collections/CollectionsPanel.h"

#include "core/boot/GameOverseer.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "screens/collections/AchievementsPanel.h"
#include "screens/collections/BadgesPanel.h"
#include "screens/panels/PanelHelper.h"

void CollectionsPanel::describe(engine::Type<CollectionsPanel>& type) {
    type.field("alert", &CollectionsPanel::alert);
    type.field("alertCount", &CollectionsPanel::alertCount);
    type.method("backButtonWasPressed", &CollectionsPanel::backButtonWasPressed);
    type.method("achievementsButtonWasPressed", &CollectionsPanel::achievementsButtonWasPressed);
}

void CollectionsPanel::panelWillMoveIn() {
    // The badges grow while the screen is away, so the list is built afresh each time it comes in.
    for (BadgesPanel* list : object().findAllInChildren<BadgesPanel>()) {
        list->updateBadges();
    }
    // Without a controller this stays 0, which hides the alert.
    int waiting = 0;
    if (const auto controller = AchievementController::instance()) {
        for (const AchievementHandler* handler : controller->orderedAchievements()) {
            waiting += handler->needsToBeCollected() ? 1 : 0;
        }
    }
    if (alert) {
        alert->setActive(waiting > 0);
    }
    // The number is written at 0 too, so the label does not keep the count from an earlier visit.
    if (alertCount) {
        alertCount->showNumber(waiting);
    }
}

void CollectionsPanel::backButtonWasPressed() {
    GameOverseer::showHub();
}

void CollectionsPanel::achievementsButtonWasPressed() {
    PanelHelper::show(AchievementsPanel::resourcePath);
}
