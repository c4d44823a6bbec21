/*
 * Fills the daily board from two backend requests that are sent together on each entry: one brings
 * the rows, the other the record whose cycle names the level. Either answer may come first, so
 * neither handler relies on what the other has set. The spinner raised at entry is taken down by
 * the row handler alone, on failure as well as on success. Rows come from a pool that is built
 * with the first successful answer and reused afterwards.
 */
#include "screens/daily/DailyLeaderboardPanel.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/daily/DailyLevels.h"
#include "screens/daily/EventsPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/panels/PanelHelper.h"
#include "terrain/catalogue/LevelItem.h"

bool DailyLeaderboardPanel::IsOpen = false;

void DailyLeaderboardPanel::describe(engine::Type<DailyLeaderboardPanel>& type) {
    type.field("levelName", &DailyLeaderboardPanel::levelName);
    type.field("entryTemplate", &DailyLeaderboardPanel::entryTemplate);
    type.field("noEntryCover", &DailyLeaderboardPanel::noEntryCover);
    type.field("noEntryText", &DailyLeaderboardPanel::noEntryText);
    type.field("aloneCover", &DailyLeaderboardPanel::aloneCover);
    type.method("backButtonWasPressed", &DailyLeaderboardPanel::backButtonWasPressed);
    type.method("playButtonWasPressed", &DailyLeaderboardPanel::playButtonWasPressed);
}

void DailyLeaderboardPanel::panelWillMoveIn() {
    SpinnerPanel::showSpinner(true);
    PlayFabController& backend = *PlayFabController::instance();
    backend.GetDailyHighScores(whileAlive(&DailyLeaderboardPanel::updateLeaderBoard));
    backend.GetCurrentDailyLevelData(whileAlive(&DailyLeaderboardPanel::updateLevelDetails));
}

void DailyLeaderboardPanel::updateLeaderBoard(
    const std::optional<std::vector<PlayFabLeaderboardEntry>>& entries) {
    if (!entries) {
        SpinnerPanel::hideSpinner();
        GenericErrorPanel::showPanel("generic_server_error");
        return;
    }
    // Made once, with the size of the first list that arrives; later visits go through the same
    // pool.
    if (!poolMade) {
        entryItemPool =
            TypedObjectPool<LeaderboardDisplay>(entryTemplate, static_cast<int>(entries->size()), true);
        poolMade = true;
    }
    // Comes before the loop, so that the rows of an earlier visit are given back before new ones
    // are handed out.
    entryItemPool.reset();
    noEntryCover->setActive(entries->empty());
    if (entries->empty()) {
        noEntryText->setLocalizationKey("leaderboard_playalevel");
    }
    // A single entry must also be the player's own. The size is tested first, which keeps front()
    // from being called on an empty list.
    if (aloneCover) {
        aloneCover->setActive(entries->size() == 1 && entries->front().IsCurrentPlayer);
    }
    for (const PlayFabLeaderboardEntry& entry : *entries) {
        ZDebug::Log("[DailyLeaderboardPanel] {}", entry.toString());
        const engine::Ref<LeaderboardDisplay> row = entryItemPool.nextItem();
        row->reset(entry);
        // Moving each row to the end as it is filled makes the sibling order follow the list,
        // whatever order the pool hands its objects out in.
        row->object().setAsLastSibling();
    }
    SpinnerPanel::hideSpinner();
}

// Leaves the spinner alone, as the rows may still be loading. A record of day 7 with cycle length
// 3 names the level of cycle 2; without a level the name keeps its earlier text.
void DailyLeaderboardPanel::updateLevelDetails(const std::optional<PlayFabDailyLevelData>& record) {
    if (!record) {
        ZDebug::Log(
            "Failed to get daily level data so we probably shouldn't enable the daily UI for the player");
        GenericErrorPanel::showPanel("generic_server_error");
        return;
    }
    // The cycle's level, as the daily levels screen offers it, since the board ranks that one.
    if (const DailyLevelItem* level = dailyLevels::levelOfCycle(dailyLevels::cycleOf(*record))) {
        levelName->setLocalizationKey(level->levelSrc);
    }
}

void DailyLeaderboardPanel::backButtonWasPressed() {
    PanelHelper::clearToPanels(EventsPanel::panelGroup);
}
