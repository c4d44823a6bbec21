/*
 * Rebuilds the list of achievement rows each time the panel moves in, taking one pooled row for
 * each active handler in the controller's order. While filling them it notes the first row that is
 * ready to claim. After layout it scrolls by that row or, when there is none, to the position
 * saved as the panel last moved out.
 */
#include "screens/collections/AchievementsPanel.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "screens/collections/ListScroll.h"
#include "screens/panels/PanelHelper.h"

void AchievementsPanel::describe(engine::Type<AchievementsPanel>& type) {
    type.field("achievementDisplayTemplate", &AchievementsPanel::achievementDisplayTemplate);
    type.field("scroller", &AchievementsPanel::scroller);
    type.field("emptyNote", &AchievementsPanel::emptyNote);
    type.field("rowsOnScreen", &AchievementsPanel::rowsOnScreen);
    type.method("backButtonWasPressed", &AchievementsPanel::backButtonWasPressed);
}

void AchievementsPanel::hideAwards() {
    PanelHelper::hide(resourcePath);
}

void AchievementsPanel::panelWillMoveOut() {
    if (scroller) {
        prevScrollPoint = scroller->normalizedPosition();
    }
}

void AchievementsPanel::updateAchievements() {
    // Made on the first call only; later calls find a template object in the pool and reuse its
    // rows.
    if (!achievementDisplayPool.templateObject()) {
        achievementDisplayPool = TypedObjectPool<AchievementDisplay>(achievementDisplayTemplate, 5, true);
    }
    achievementDisplayPool.reset();
    displayToScrollTo = nullptr;

    int rows = 0;
    int readyIndex = 0;
    if (const auto controller = AchievementController::instance()) {
        for (AchievementHandler* handler : controller->orderedAchievements()) {
            if (!handler->isActive()) {
                continue;
            }
            const engine::Ref<AchievementDisplay> row = achievementDisplayPool.nextItem();
            row->reset(*handler);
            // A reused row may still stand where it stood last time, so each goes to the end in
            // turn to follow the handlers' order.
            row->object().setAsLastSibling();
            if (!displayToScrollTo && row->isReadyToCollect()) {
                displayToScrollTo = row;
                readyIndex = rows;
            }
            ++rows;
        }
    }
    if (emptyNote) {
        emptyNote->setActive(rows == 0);
    }
    // A normalised position is relative to the content's height, so the new rows are laid out
    // before the scroll is set.
    engine::layOut(object());
    if (scroller) {
        // With 10 rows, 4 on screen and the first ready row at index 3, this gives 1 - 3/6 = 0.5.
        // With none ready the index stays 0, which gives 1, the top.
        scroller->setNormalizedPosition(listScrollPosition(readyIndex, rows, rowsOnScreen));
        if (!displayToScrollTo && prevScrollPoint != 0) {
            scroller->setNormalizedPosition(prevScrollPoint);
        }
    }
    // The saved position serves one refresh; another one while the panel stays open goes by the
    // rows alone.
    prevScrollPoint = 0;
}
