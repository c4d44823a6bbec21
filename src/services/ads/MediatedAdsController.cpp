/*
 * Loads a rewarded ad for each entry of adUnitIds, shows it on request and tells the caller how it
 * ended. bootstrap starts the ad SDK, adaptersDidStart then loads the units, and a failed start or
 * load is tried again after a delay. show stores the completion; the ad's events lead to
 * OnAdCompleted, which asks for a fresh ad and answers the caller. The position in adUnitIds,
 * passed around as posId, ties loads, events and retries to their unit.
 */
#include "services/ads/MediatedAdsController.h"

#include "core/animation/AnimationHelper.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"
#include "services/ads/PlaceholderAdPanel.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "services/analytics/MirelayAnalyticsController.h"

namespace {

constexpr std::string_view rewardMsg = "Rewarded ad rewarded the user. Type: {0}, amount: {1}.";

bool internetIsReachable() {
    return platform::reachability().isReachable();
}

std::string_view nameOf(MediatedAdsController::AdPlacement placement) {
    return engine::enumName(placement);
}

} // namespace

void MediatedAdsController::describe(engine::Type<MediatedAdsController>& type) {
    // The strings are the names the engine is given for these fields. They are separate from the
    // member names, so renaming a member does not require changing its string.
    type.field("doubleRewardsAdUnitID", &MediatedAdsController::doubleRewardsAdUnitID);
    type.field("freeTicketsAdUnitID", &MediatedAdsController::freeTicketsAdUnitID);
    type.field("continueAdUnitID", &MediatedAdsController::continueAdUnitID);
    type.field("initRetrySeconds", &MediatedAdsController::initRetrySeconds);
    type.field("loadRetrySeconds", &MediatedAdsController::loadRetrySeconds);
    type.field("forceDisplayAdInspector", &MediatedAdsController::forceDisplayAdInspector);
}

void MediatedAdsController::registerSelf() {
    // The base class registers first, because the instance() test below depends on it.
    SingletonBehaviour::registerSelf();
    // The ids are copied once, so the described fields must be filled in before this runs, and
    // later changes to them do not reach the table. The slots are fixed by position, and each
    // slot's placementId has to fit the id put there, since GetAdPositoinForID searches by
    // placementId.
    adUnitIds[0].adUnitID = doubleRewardsAdUnitID;
    adUnitIds[1].adUnitID = freeTicketsAdUnitID;
    adUnitIds[2].adUnitID = continueAdUnitID;
    if (instance().get() == this) {
        platform::ads().setPlaceholderScreen(this);
    }
}

void MediatedAdsController::onDestroyed() {
    // A second controller is never registered, and its end must not take the first one's screen away.
    if (instance().get() == this) {
        platform::ads().setPlaceholderScreen(nullptr);
    }
}

std::map<std::string, std::string> MediatedAdsController::requestExtras() {
    const engine::Ref<GDPRConsentManager> consent = GDPRConsentManager::instance();
    // Extras are left out only when the manager exists, has consent data and that data says yes.
    // Consent that is not known yet is therefore treated like a refusal.
    if (consent && consent->hasConsentData && consent->saveData.didConsent) {
        return {};
    }
    return {{"rdp", "1"}};
}

bool MediatedAdsController::IsAdReadyToShow(AdPlacement placement) {
    const engine::Ref<MediatedAdsController> ads = instance();
    return ads && ads->isReady(placement);
}

void MediatedAdsController::ShowRewardedAd(AdPlacement placement, Completion onAdCompleted) {
    if (const engine::Ref<MediatedAdsController> ads = instance()) {
        // With a controller present, its show takes over the duty to answer the completion.
        // Without one the caller is answered here, at once, with SetupError.
        ads->show(placement, std::move(onAdCompleted));
    } else if (onAdCompleted) {
        ZDebug::LogError("[MediatedAdsController] ShowRewardedAd for ad placement '{}' found no ads service",
                         nameOf(placement));
        onAdCompleted(AdCompletedStatus::SetupError);
    }
}

// The completion means that booting may go on, not that ads work: it also runs when there is no
// connection or no network started. Retries go on in the background.
void MediatedAdsController::bootstrap(engine::Action completion) {
    if (internetIsReachable()) {
        InitializeMobileAdsSDK(std::move(completion));
        return;
    }
    ZDebug::LogWarning(
        "[MediatedAdsController] There was no internet connectrion during Ad Service Bootup. The "
        "game will continue booting and retry the Ad Bootup soon");
    MirelayAnalyticsController::logNoInternetConnected();
    OnFailedToInnitialize();
    if (completion) {
        completion();
    }
}

void MediatedAdsController::InitializeMobileAdsSDK(engine::Action completion) {
    platform::ads().initialize(whileAlive(
        [this, completion = std::move(completion)](const std::vector<platform::AdapterStatus>& adapters) {
            adaptersDidStart(adapters, completion);
        }));
}

void MediatedAdsController::adaptersDidStart(const std::vector<platform::AdapterStatus>& adapters,
                                             const engine::Action& completion) {
    // One ready adapter is enough: with three adapters of which one is ready, the service counts
    // as initialized. An empty list leaves it false and takes the retry path.
    initialized = false;
    for (const platform::AdapterStatus& adapter : adapters) {
        if (adapter.ready) {
            ZDebug::Log("[MediatedAdsController] Adapter: {} is initialized.", adapter.name);
            initialized = true;
        } else {
            ZDebug::Log("[MediatedAdsController] Adapter: {} not ready.", adapter.name);
        }
    }
    if (initialized) {
        ZDebug::Log("[MediatedAdsController] Loading AdUnits Count {}", adUnitIds.size());
        AnimationHelper::executeOnMainThread(whileAlive([this, completion] {
            // The loads are only started here; the completion runs without waiting for any ad to
            // arrive.
            for (int position = 0; position < std::ssize(adUnitIds); ++position) {
                LoadRewardedAd(position);
            }
            if (completion) {
                completion();
            }
        }));
        return;
    }
    ZDebug::LogError(
        "[MediatedAdsController] All Ad Networks failed to initialize. The system will retry soon");
    AnimationHelper::executeOnMainThread(whileAlive([this, completion] {
        OnFailedToInnitialize();
        if (completion) {
            completion();
        }
    }));
}

void MediatedAdsController::OnFailedToInnitialize() {
    // Reachability is sampled when the wait begins, not when it ends. If the connection returns
    // halfway through the first wait, that wait still ends in the offline branch; the second one
    // samples it as reachable and then calls bootstrap, two delays after the failure.
    const bool wasReachable = internetIsReachable();
    AnimationHelper::playAfterDelay(this, initRetrySeconds, [this, wasReachable] {
        if (wasReachable) {
            ZDebug::LogWarning("[MediatedAdsController] Initialization of All Ad Networks Previously Failed. "
                               "Internet is Reachable. Trying to Initialize again now.");
            // The retry passes no completion, because the first boot answers its own caller and
            // must not do so twice.
            bootstrap({});
        } else {
            ZDebug::LogWarning(
                "[MediatedAdsController] The Internet is not reachable and the initialization of "
                "all ad networks has previously failed. Initialization will be tried again later.");
            OnFailedToInnitialize();
        }
    });
}

// Starts a load for one unit, unless one is already running. The result arrives in adDidLoad,
// which clears loadInProgress on success and on failure alike; otherwise the unit could never load
// again.
void MediatedAdsController::LoadRewardedAd(int posId) {
    if (posId < 0 || posId >= std::ssize(adUnitIds)) {
        ZDebug::LogError(
            "[MediatedAdsController] LoadRewardedAd found no ad unit ID for array position '{}'. No "
            "Ad will be loaded",
            posId);
        return;
    }
    RewardedAdUnit& unit = adUnitIds[posId];
    if (unit.loadInProgress) {
        ZDebug::Log(
            "[MediatedAdsController] LoadRewardedAd tried to load ad with id '{}' while the same ad was "
            "already being loaded. This new load call will be canceled.",
            unit.adUnitID);
        return;
    }
    // Set before the request is made: should the answer arrive during the call, setting it
    // afterwards would leave the unit marked as loading for good.
    unit.loadInProgress = true;
    // Built anew for each load, so a change of consent counts from the next ad on.
    tempAdRequest = {.extras = requestExtras()};
    if (unit.rewardedAd) {
        // The previous ad is given up before its successor is requested, so a unit does not hold
        // two ads.
        unit.rewardedAd->destroy();
    }
    platform::ads().loadRewardedAd(unit.adUnitID, tempAdRequest,
                                   whileAlive([this, posId](std::shared_ptr<platform::RewardedAd> ad,
                                                            std::optional<platform::AdError> error) {
                                       adDidLoad(posId, std::move(ad), error);
                                   }));
}

void MediatedAdsController::adDidLoad(int posId, std::shared_ptr<platform::RewardedAd> ad,
                                      const std::optional<platform::AdError>& error) {
    RewardedAdUnit& unit = adUnitIds[posId];
    // Success takes both an ad and the absence of an error; an ad that comes with an error is not
    // stored.
    if (ad && !error) {
        unit.rewardedAd = std::move(ad);
        unit.loadInProgress = false;
        // The handlers are attached to each new ad, since the events belong to the ad object and
        // not to the unit.
        RegisterEventHandlers(*unit.rewardedAd, posId);
        ZDebug::Log("[MediatedAdsController] {} Ad Loaded From Network {}", unit.adUnitID,
                    unit.rewardedAd->adapterClassName());
        return;
    }
    ZDebug::LogError("[MediatedAdsController] Rewarded ad failed to load {} from {} with error : {}",
                     unit.adUnitID, unit.rewardedAd ? unit.rewardedAd->adapterClassName() : "",
                     error ? error->message : "no ad");
    // Cleared before the retry is scheduled, because LoadRewardedAd turns away a unit that is
    // still marked as loading.
    unit.loadInProgress = false;
    AnimationHelper::executeOnMainThread(whileAlive([this, posId] { OnAdFailedToLoad(posId); }));
}

// Waits loadRetrySeconds and tries this unit again, with no limit on the number of tries. As in
// OnFailedToInnitialize, reachability is the value from the start of the wait, and an offline
// start leads to another wait. If a different load is running by then, the retry is turned away
// and that load schedules its own on failure.
void MediatedAdsController::OnAdFailedToLoad(int posId) {
    const bool wasReachable = internetIsReachable();
    AnimationHelper::playAfterDelay(this, loadRetrySeconds, [this, posId, wasReachable] {
        const std::string& unitId = adUnitIds[posId].adUnitID;
        if (wasReachable) {
            ZDebug::LogError("[MediatedAdsController] OnKestrumAdsFailedToLoad called with '{}'. Internet is "
                             "reachable, Attempting to load the ad again now.",
                             unitId);
            LoadRewardedAd(posId);
        } else {
            ZDebug::LogWarning(
                "[MediatedAdsController] OnKestrumAdsFailedToLoad called with '{}'. No internet "
                "connection was available to load more adds.\nWaiting to try again",
                unitId);
            OnAdFailedToLoad(posId);
        }
    });
}

void MediatedAdsController::RegisterEventHandlers(platform::RewardedAd& ad, int posId) {
    ad.events.paid = whileAlive([](const platform::AdValue& value) {
        ZDebug::Log("[MediatedAdsController] Rewarded ad paid {} {}.", value.micros, value.currencyCode);
        // The watched ad is logged on the paid event, apart from the reward, so this count does
        // not depend on viewedAdEntirely.
        AnimationHelper::executeOnMainThread([] { MirelayAnalyticsController::logPlayerWatchedAd(); });
    });
    ad.events.impression = [] { ZDebug::Log("[MediatedAdsController] Rewarded ad recorded an impression."); };
    ad.events.clicked = [] { ZDebug::Log("[MediatedAdsController] Rewarded ad was clicked."); };
    ad.events.opened = [] { ZDebug::Log("[MediatedAdsController] Rewarded ad full screen content opened."); };
    ad.events.closed = whileAlive([this, posId] {
        ZDebug::Log("[MediatedAdsController] Rewarded ad full screen content closed. Did view entire Ad = {}",
                    viewedAdEntirely ? "True" : "False");
        AnimationHelper::executeOnMainThread(whileAlive([this, posId] {
            // The flag is read when this task runs, not when the ad closes. A reward that is
            // reported after the close event but before the task still counts as Completed.
            OnAdCompleted(viewedAdEntirely ? AdCompletedStatus::Completed : AdCompletedStatus::UserSkipped,
                          posId);
        }));
    });
    ad.events.failedToOpen =
        whileAlive([this, posId, unitId = ad.adUnitId()](const platform::AdError& error) {
            ZDebug::LogError(
                "[MediatedAdsController] Rewarded ad failed to open full screen content {} with error : {}",
                unitId, error.message);
            AnimationHelper::executeOnMainThread(
                whileAlive([this, posId] { OnAdCompleted(AdCompletedStatus::FailedToShow, posId); }));
        });
}

// More than a question: for a unit without an ad it also starts a load, so asking again later can
// give true. A unit that has an ad simply returns what the ad says and requests nothing.
bool MediatedAdsController::isReady(AdPlacement placement) {
    if (!initialized) {
        ZDebug::Log("[MediatedAdsController] The ad service is not yet initialized but ad was requested {}",
                    nameOf(placement));
        return false;
    }
    const int position = GetAdPositoinForID(placement);
    if (position < 0) {
        return false;
    }
    const RewardedAdUnit& unit = adUnitIds[position];
    if (unit.rewardedAd) {
        return unit.rewardedAd->canShowAd();
    }
    // A load on its way will answer soon; only a unit left empty is worth an error.
    if (!unit.loadInProgress) {
        ZDebug::LogError(
            "[MediatedAdsController] ShowRewardedAd tried to show and ad that has not been loaded or does "
            "not exist'{}' Position ID = '{}'\nAttempting to load the ad",
            nameOf(placement), position);
    }
    // While a load is running, this call ends at the loadInProgress test, so frequent asking does
    // not pile up requests.
    LoadRewardedAd(position);
    return false;
}

void MediatedAdsController::show(AdPlacement placement, Completion onAdCompleted) {
    // Stored before the first check, so that the early exits below can answer through
    // OnAdCompleted as well.
    doOnAdCompleted = std::move(onAdCompleted);
    if (!initialized) {
        ZDebug::LogError("[MediatedAdsController] ShowRewardedAd for ad placement '{}' was called before the "
                         "ad service was "
                         "successfully initialized",
                         nameOf(placement));
        // A position of -1 means there is no unit to reload; only the caller is answered.
        OnAdCompleted(AdCompletedStatus::SetupError, -1);
        return;
    }
    const int position = GetAdPositoinForID(placement);
    if (position < 0) {
        ZDebug::LogError(
            "[MediatedAdsController] ShowRewardedAd found no ad unit ID for ad placement '{}' No Ad "
            "will be shown",
            nameOf(placement));
        OnAdCompleted(AdCompletedStatus::SetupError, -1);
        return;
    }
    // The flag is shared by all units, so it is cleared for each show; otherwise the reward of an
    // earlier ad would make a skipped one look Completed.
    viewedAdEntirely = false;
    const RewardedAdUnit& unit = adUnitIds[position];
    if (!unit.rewardedAd) {
        ZDebug::LogError("[MediatedAdsController] ShowRewardedAd > the add was not yet loaded '{}'",
                         unit.adUnitID);
        // Passing the position requests an ad for this unit before the caller hears of the
        // failure, so a later try may succeed.
        OnAdCompleted(AdCompletedStatus::FailedToShow, position);
        return;
    }
    if (!unit.rewardedAd->canShowAd()) {
        ZDebug::LogError(
            "[MediatedAdsController] ShowRewardedAd tried to show an ad that cannot be shown '{}'",
            unit.adUnitID);
        OnAdCompleted(AdCompletedStatus::FailedToShow, position);
        return;
    }
    // The reward only sets the flag. The caller is answered from the closed event, once the ad has
    // left the screen.
    unit.rewardedAd->show(whileAlive([this](const platform::AdReward& reward) {
        viewedAdEntirely = true;
        ZDebug::Log("[MediatedAdsController] Viewed Ad Entirely {}",
                    fmt::format(fmt::runtime(rewardMsg), reward.type, reward.amount));
    }));
    if (forceDisplayAdInspector) {
        platform::ads().openAdInspector([](std::string_view message) {
            ZDebug::Log("[MediatedAdsController] Launched Ad Inspector{}", message);
        });
    }
}

void MediatedAdsController::OnAdCompleted(AdCompletedStatus completionStatus, int idToLoad) {
    // The next load is requested before the caller is answered, so the completion finds the unit
    // already loading. LoadRewardedAd also destroys the ad that was just shown.
    if (idToLoad >= 0) {
        LoadRewardedAd(idToLoad);
    }
    // Each show is answered once: a stray second event of the same ad must not pay its caller again. The
    // completion may ask for the next ad, which brings its own.
    if (const Completion completion = std::exchange(doOnAdCompleted, nullptr)) {
        completion(completionStatus);
    }
}

// The index found here is the posId used by loads and events. -1 stands for a placement without a
// slot, and callers must test for it before indexing adUnitIds.
int MediatedAdsController::GetAdPositoinForID(AdPlacement placement) const {
    for (int position = 0; position < std::ssize(adUnitIds); ++position) {
        if (adUnitIds[position].placementId == placement) {
            return position;
        }
    }
    ZDebug::LogError(
        "[MediatedAdsController] No Ad Placement found that matches the show request, requested id = {}",
        nameOf(placement));
    return -1;
}

// Called through the screen that registerSelf hands to platform::ads(); both callbacks go on to
// the panel untouched.
void MediatedAdsController::showPlaceholderAd(std::function<void()> watched, std::function<void()> closed) {
    PlaceholderAdPanel::showPanel(std::move(watched), std::move(closed));
}

void AdsBooter::bootstrap(engine::Action completion) {
    ZDebug::LogBlue("[MediatedAdsBooter] Running MediatedAdsController boot script");
    if (const engine::Ref<MediatedAdsController> ads = MediatedAdsController::instance()) {
        ads->bootstrap(std::move(completion));
    } else if (completion) {
        // Without a controller there is nothing to start, but the completion still has to run, or
        // whoever waits for this boot step would wait forever.
        completion();
    }
}
