#pragma once

#include "progression/wallet/ChangeSource.h"
#include "screens/panels/PanelScreen.h"

#include <string>
#include <vector>

/// The one way in which rewards reach the player outside a run's results: a chest over the current screen.
/// The awards are granted as it appears; opening it leads to the claim, which counts them into the totals and
/// then returns to the world map. An award is "name:amount"; an entry may join several with ",".
///
/// TODO: the chest, its template and the grant. Until then nothing is shown or granted, and the completion
/// runs at once.
class AwardOpenPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/AwardOpenPanel";
    static constexpr std::array panelGroup{resourcePath};

    /// Grants through the backend's reward function when `useGenericRewardCloudFunction`, else locally.
    /// `completion` runs when the player leaves the claim.
    static void showAwards(const std::vector<std::string>& awards, ChangeSource rewardType,
                           std::string_view rewardId, std::string_view source,
                           bool useGenericRewardCloudFunction, engine::Action completion, bool dontClear);
    /// With the level catalogue's reward chest of that name.
    static void showAwards(std::string_view specialChest, const std::vector<std::string>& awards,
                           std::string_view source, engine::Action completion, bool dontClear);
    /// Grants locally; the source "display" grants nothing, for awards that the caller settles itself.
    static void showAwards(const std::vector<std::string>& awards, std::string_view source,
                           engine::Action completion, bool dontClear);
    static void hideAwards();
};
