#pragma once

#include "core/objects/TypedObjectPool.h"
#include "screens/daily/LeaderboardDisplay.h"
#include "screens/panels/PanelScreen.h"

#include <optional>

class LocalizedTextContainer;
struct PlayFabDailyLevelData;
struct PlayFabLeaderboardEntry;

/// The daily leaderboard of the current cycle: each row's rank, name, score and the reward of its rank, under
/// the name of the cycle's level. Reloaded on every entry.
class DailyLeaderboardPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/DailyLeaderboardPanel";
    static constexpr std::array<std::string_view, 2> panelGroup{resourcePath, "UI/BottomEdgeNavigation"};

    static void describe(engine::Type<DailyLeaderboardPanel>& type);

    static bool IsOpen;

    void panelWillMoveIn() override;
    void panelDidMoveIn() override { IsOpen = true; }
    void panelDidMoveOut() override { IsOpen = false; }

    void backButtonWasPressed();
    void playButtonWasPressed() {}

    /// The rows shown, in order.
    const std::vector<engine::Ref<LeaderboardDisplay>>& rows() const { return entryItemPool.activeObjects(); }

private:
    void updateLeaderBoard(const std::optional<std::vector<PlayFabLeaderboardEntry>>& entries);
    void updateLevelDetails(const std::optional<PlayFabDailyLevelData>& record);

    engine::Ref<LocalizedTextContainer> levelName;
    engine::Ref<LeaderboardDisplay> entryTemplate;
    engine::Ref<engine::Object> noEntryCover;
    engine::Ref<LocalizedTextContainer> noEntryText;
    /// Shown under the player's row while no one else is on the board; may be absent.
    engine::Ref<engine::Object> aloneCover;
    TypedObjectPool<LeaderboardDisplay> entryItemPool;
    bool poolMade = false;
};
