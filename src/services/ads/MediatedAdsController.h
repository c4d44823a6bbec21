#pragma once

#include <functional>
#include <map>
#include <string>

/// Shows rewarded ads.
///
/// TODO: initialising the ad service and loading ads. Until then none is ever ready.
class MediatedAdsController {
public:
    enum class AdPlacement { EndOfLevelDoubleRewards, AddFreeTickets, ProgressiveContinue };
    /// Only `Completed` earns a reward.
    enum class AdCompletedStatus { SetupError, FailedToShow, UserSkipped, Completed };

    static bool IsAdReadyToShow(AdPlacement /*placement*/) { return false; }

    static void ShowRewardedAd(AdPlacement /*placement*/,
                               const std::function<void(AdCompletedStatus)>& onAdCompleted) {
        onAdCompleted(AdCompletedStatus::SetupError);
    }

    /// The extras of every ad request: data processing is restricted ("rdp" = "1") unless the player is known
    /// to have consented to personalised ads.
    static std::map<std::string, std::string> requestExtras();
};
