#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "platform/ads/AdsSdk.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

/// Keeps one rewarded ad loaded for each placement, shows it, and tells the caller how it ended. Only an ad
/// watched to the end earns a reward.
///
/// It retries by itself: the start every 10 seconds until an ad network is ready, and a failed load of a
/// placement every 30 seconds. Callers ask `IsAdReadyToShow` first, which also starts a load for a placement
/// that holds no ad. Where the ad service only has a stand-in, the ad is the `PlaceholderAdPanel`.
class MediatedAdsController : public SingletonBehaviour<MediatedAdsController>,
                              public platform::PlaceholderAdScreen {
public:
    enum class AdPlacement { EndOfLevelDoubleRewards, AddFreeTickets, ProgressiveContinue };
    /// Only `Completed` earns a reward.
    enum class AdCompletedStatus { SetupError, FailedToShow, UserSkipped, Completed };
    using Completion = std::function<void(AdCompletedStatus)>;

    struct RewardedAdUnit {
        std::string adUnitID;
        std::shared_ptr<platform::RewardedAd> rewardedAd;
        AdPlacement placementId = AdPlacement::EndOfLevelDoubleRewards;
        bool loadInProgress = false;
    };

    static void describe(engine::Type<MediatedAdsController>& type);

    /// False while the service is not ready, or the placement holds no ad that can be shown.
    static bool IsAdReadyToShow(AdPlacement placement);
    /// `onAdCompleted` hears the end on the main thread, at once when nothing can be shown. A later request
    /// takes the place of one whose ad has not ended yet.
    static void ShowRewardedAd(AdPlacement placement, Completion onAdCompleted);

    /// The extras of every ad request: data processing is restricted ("rdp" = "1") unless the player is known
    /// to have consented to personalised ads.
    static std::map<std::string, std::string> requestExtras();

    /// Starts the ad service; `completion` runs once the first attempt has ended, however it went.
    void bootstrap(engine::Action completion);

    bool IsInitialized() const { return initialized; }
    const RewardedAdUnit& unit(AdPlacement placement) const { return adUnitIds[static_cast<int>(placement)]; }

    void showPlaceholderAd(std::function<void()> watched, std::function<void()> closed) override;

    /// Each show also opens the ad service's inspector of its networks.
    bool forceDisplayAdInspector = false;

private:
    void registerSelf() override;
    void onDestroyed() override;

    bool isReady(AdPlacement placement);
    void show(AdPlacement placement, Completion onAdCompleted);

    void InitializeMobileAdsSDK(engine::Action completion);
    void adaptersDidStart(const std::vector<platform::AdapterStatus>& adapters,
                          const engine::Action& completion);
    void OnFailedToInnitialize();
    void LoadRewardedAd(int posId);
    void adDidLoad(int posId, std::shared_ptr<platform::RewardedAd> ad,
                   const std::optional<platform::AdError>& error);
    void OnAdFailedToLoad(int posId);
    void RegisterEventHandlers(platform::RewardedAd& ad, int posId);
    void OnAdCompleted(AdCompletedStatus completionStatus, int idToLoad);
    int GetAdPositoinForID(AdPlacement placement) const;

    std::array<RewardedAdUnit, 3> adUnitIds{{
        {.placementId = AdPlacement::EndOfLevelDoubleRewards},
        {.placementId = AdPlacement::AddFreeTickets},
        {.placementId = AdPlacement::ProgressiveContinue},
    }};
    std::string doubleRewardsAdUnitID;
    std::string freeTicketsAdUnitID;
    std::string continueAdUnitID;
    bool initialized = false;
    Completion doOnAdCompleted;
    bool viewedAdEntirely = false;
    platform::AdRequest tempAdRequest;
    float initRetrySeconds = 10;
    float loadRetrySeconds = 30;
};

/// Starts the ads service.
class AdsBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
};
