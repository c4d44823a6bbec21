/*
 * Answers ad requests on the device itself, with a placeholder screen in place of a real advert.
 * Loading reports its result through `later`, and `poll` runs the waiting answers, so the owner
 * has to keep polling. Showing an ad goes from `RewardedAd::show` to `present`, which calls some
 * events at once and defers others.
 */
#include "platform/ads/AdsSdk.h"

#include <utility>

namespace platform {

namespace {

constexpr std::string_view placeholderAdapter = "PlaceholderAdapter";

} // namespace

void RewardedAd::show(std::function<void(const AdReward&)> onReward) {
    // Set before the outcome is known, so an ad that fails to open counts as shown too.
    shown = true;
    sdk.present(*this, std::move(onReward));
}

void AdsSdk::initialize(Initialized done) {
    later([done = std::move(done)] { done({{std::string(placeholderAdapter), true}}); });
}

void AdsSdk::openAdInspector(std::function<void(std::string_view)> closed) {
    later([closed = std::move(closed)] { closed(" is not possible: this device has no ad inspector"); });
}

void AdsSdk::loadRewardedAd(std::string_view adUnitId, const AdRequest& request, Loaded done) {
    latestRequest = request;
    std::optional<AdError> error;
    // Without a `reachable` function the network counts as present. Being offline takes precedence
    // over `noFill`.
    if (reachable && !reachable()) {
        error = AdError{"The network cannot be reached."};
    } else if (noFill) {
        error = AdError{"No fill: no network had an ad for this request."};
    }
    if (error) {
        later([done = std::move(done), error = *error] { done(nullptr, error); });
        return;
    }
    // The ad keeps a reference to this object, which must outlive it.
    auto ad = std::make_shared<RewardedAd>(*this, std::string(adUnitId), std::string(placeholderAdapter));
    later([done = std::move(done), ad = std::move(ad)] { done(ad, std::nullopt); });
}

void AdsSdk::poll() {
    // An answer may ask for more, which waits for the next poll.
    std::vector<std::function<void()>> answers = std::exchange(due, {});
    // Runs over the list taken out of `due`, so answers that add to `due` cannot invalidate this
    // loop.
    for (const auto& answer : answers) {
        answer();
    }
}

void AdsSdk::present(RewardedAd& ad, std::function<void(const AdReward&)> onReward) {
    if (showFailure || !placeholderScreen) {
        const AdError error{showFailure ? "The ad failed to show." : "Nothing can show an ad here."};
        later([events = ad.events, error] {
            if (events.failedToOpen) {
                events.failedToOpen(error);
            }
        });
        return;
    }
    // A copy, so the handlers remain valid if the ad is released while it is on screen.
    const RewardedAd::Events events = ad.events;
    if (events.opened) {
        events.opened();
    }
    if (events.impression) {
        events.impression();
    }
    placeholderScreen->showPlaceholderAd(
        [onReward = std::move(onReward)] {
            if (onReward) {
                // The reward is handed over as soon as the screen reports it, with an amount of 0,
                // whereas `closed` waits for a poll.
                onReward({"placeholder", 0});
            }
        },
        [this, events] {
            later([events] {
                if (events.closed) {
                    events.closed();
                }
            });
        });
}

} // namespace platform
