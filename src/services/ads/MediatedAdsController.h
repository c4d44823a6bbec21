#pragma once

#include <functional>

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
};
