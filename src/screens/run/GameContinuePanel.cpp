/*
 * Runs the timed offer to revive a lost run, paid from the wallet or with a rewarded video.
 * showContinue opens the panel if the run still has an offer; panelWillMoveIn fills it in and
 * counts the offer, and panelDidMoveIn starts the countdown. An answer ends in hideAndContinue,
 * which lifts the pause, or in hideAndEnd, which ends the run, and both act only while
 * awaitsAnswer is set. The offers used and the watched video are held in a shared service, not in
 * the panel, so they last from one offer to the next until resetContinue.
 */
#include "screens/run/GameContinuePanel.h"

#include "backend/PlayFabController.h"
#include "core/config/EnvironmentController.h"
#include "core/text/MathfExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/displays/CurrencyDisplays.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/panels/PanelHelper.h"
#include "services/ads/MediatedAdsController.h"

#include <cmath>

namespace {

// showPrice stores one of these two codes in _costType, and BuyContinue compares against it to
// pick which balance to spend.
constexpr std::string_view crystalsCode = "CR";
constexpr std::string_view starsCode = "WS";

/// What the current run has used up.
struct Continues {
    std::size_t offersShown = 0;
    bool hasWatchedAd = false;
};

Continues& continues() {
    return engine::service<Continues>();
}

/// One entry, such as "crystals:20", for each offer that a run may have.
const std::vector<std::string>& prices() {
    return EnvironmentController::stringListForKey("gameContinueCosts");
}

int secondsToDecide() {
    return EnvironmentController::intForKey("gameContinueTime");
}

} // namespace

void GameContinuePanel::describe(engine::Type<GameContinuePanel>& type) {
    type.field("basicHolders", &GameContinuePanel::basicHolders);
    type.field("exitButton", &GameContinuePanel::exitButton);
    type.field("title", &GameContinuePanel::title);
    type.field("countdownTimer", &GameContinuePanel::countdownTimer);
    type.field("countdownRing", &GameContinuePanel::countdownRing);
    type.field("buyButton", &GameContinuePanel::buyButton);
    type.field("continueAmount", &GameContinuePanel::continueAmount);
    type.field("crystalIcon", &GameContinuePanel::crystalIcon);
    type.field("starIcon", &GameContinuePanel::starIcon);
    type.field("balance", &GameContinuePanel::balance);
    type.field("balanceIcon", &GameContinuePanel::balanceIcon);
    type.field("orLabel", &GameContinuePanel::orLabel);
    type.field("watchAdButton", &GameContinuePanel::watchAdButton);
    type.field("characterIcon", &GameContinuePanel::characterIcon);
    type.method("BuyContinue", &GameContinuePanel::BuyContinue);
    type.method("WatchAdContinue", &GameContinuePanel::WatchAdContinue);
    type.method("hideAndEnd", &GameContinuePanel::hideAndEnd);
}

bool GameContinuePanel::showContinue() {
    // With three prices listed, a count of 0, 1 or 2 passes and 3 is refused. An empty list never
    // gives an offer.
    if (GameplayControl::instance()->isActiveDailyMission() || continues().offersShown >= prices().size()) {
        return false;
    }
    return PanelHelper::show(resourcePath) != nullptr;
}

void GameContinuePanel::resetContinue() {
    continues() = {};
}

void GameContinuePanel::panelWillMoveIn() {
    basicHolders->setActive(true);
    exitButton->setActive(true);
    title->setLocalizationKey("continue_question");
    if (!prices().empty()) {
        // The index stops at the last entry, so a count beyond the list repeats the final price.
        // The empty list has to be ruled out first, because size() - 1 would wrap round to a huge
        // number.
        showPrice(prices()[std::min(continues().offersShown, prices().size() - 1)]);
    }
    // A run may continue by a video once. With none to be had, the button says so when it is tapped.
    orLabel->setActive(!continues().hasWatchedAd);
    watchAdButton->setActive(!continues().hasWatchedAd);
    if (const CharacterPtr member = GameplayControl::instance()->GetCurrPlayer()) {
        characterIcon->setArt(member->picture(PlayerCharacter::facingPose));
    }
    countdownTimer->showNumber(secondsToDecide());
    countdownRing->setFillAmount(1);

    // Counted when the offer appears, whatever the answer. This must follow showPrice above, which
    // uses the old count as the index: the first offer reads entry 0 and leaves the count at 1.
    ++continues().offersShown;
    awaitsAnswer = true;
}

void GameContinuePanel::showPrice(std::string_view entry) {
    // "crystals:20" splits into "crystals" and "20", which gives the crystal code and a cost of
    // 20. A first part without "crystal" in it, whatever its case, is priced in stars.
    const std::vector<std::string> parts = text::split(entry, ":");
    const bool inCrystals = text::contains(text::toLower(parts.front()), "crystal");
    _costType = inCrystals ? crystalsCode : starsCode;
    _costAmount = MathfExtensions::parseInt(parts.back(), 0);
    crystalIcon->setActive(inCrystals);
    starIcon->setActive(!inCrystals);
    continueAmount->showNumber(_costAmount);

    const WealthController& wallet = *WealthController::instance();
    const std::int64_t owned = inCrystals ? wallet.crystalCount() : wallet.starCount();
    balance->showCurrency(!inCrystals);
    // The balance takes its picture from the price icon in use, so both show the same currency.
    balanceIcon->setArt((inCrystals ? crystalIcon : starIcon)->get<engine::Image>()->art());
    // Owning exactly the price is enough. This sets the button only once, as the offer opens; the
    // wallet decides again in BuyContinue.
    buyButton->setInteractable(owned >= _costAmount);
}

void GameContinuePanel::panelDidMoveIn() {
    // The seconds are set only after the panel has arrived, so its move in costs the player no
    // time to decide.
    secondsLeft = secondsToDecide();
    countdown = start(DoCountdownTimer());
}

void GameContinuePanel::panelWillMoveOut() {
    // From here on a late tap or an ad that closes finds the flag cleared and changes nothing.
    awaitsAnswer = false;
    countdown.stop();
}

engine::Routine GameContinuePanel::DoCountdownTimer() {
    const int total = secondsToDecide();
    // The end is fixed once and each number is measured against it, so late frames do not add up.
    // With 3.4 seconds left the first number is 4, which stands for only 0.4 seconds, until 3
    // remain; then 3, 2 and 1 last a second each.
    countdownEnd = engine::time::now() + secondsLeft;
    for (int timeLeft = static_cast<int>(std::ceil(secondsLeft)); timeLeft > 0; --timeLeft) {
        countdownTimer->showNumber(timeLeft);
        SoundController::playSoundEvent("UI_Countdown");
        while (!engine::time::hasReached(engine::time::now(), countdownEnd - (timeLeft - 1))) {
            // Divided by the full time rather than by what was left at this start, so a resumed
            // ring carries on where it stood: 3.4 of 10 seconds fills 0.34.
            countdownRing->setFillAmount(static_cast<float>((countdownEnd - engine::time::now()) / total));
            co_await engine::nextFrame();
        }
    }
    hideAndEnd();
}

void GameContinuePanel::pauseCountdown() {
    if (countdown) {
        countdown.stop();
        // DoCountdownTimer sets a new end from this remainder, so the time spent on an ad is not
        // counted. An end that has already passed gives 0, not a negative time.
        secondsLeft = std::max(0.0, countdownEnd - engine::time::now());
    }
}

void GameContinuePanel::BuyContinue() {
    if (!awaitsAnswer) {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    // Spending is itself the test: if the wallet refuses, the panel stays open and the countdown
    // goes on.
    if (_costType == crystalsCode ? wallet.useCrystals(_costAmount) : wallet.useStars(_costAmount)) {
        hideAndContinue();
        // The revive does not wait: the wallet settles with the backend's balances when it answers. A
        // free revive has nothing to charge.
        if (const auto backend = PlayFabController::instance(); backend && _costAmount > 0) {
            backend->CallProgressiveContinueFunction(_costType, _costAmount, {});
        }
    }
}

void GameContinuePanel::WatchAdContinue() {
    using Ads = MediatedAdsController;
    if (!awaitsAnswer) {
        return;
    }
    if (!Ads::IsAdReadyToShow(Ads::AdPlacement::ProgressiveContinue)) {
        tellNoAdToWatch();
        return;
    }
    // Stopped before the ad is requested, or the countdown could reach 0 and end the run behind
    // the video.
    pauseCountdown();
    Ads::ShowRewardedAd(Ads::AdPlacement::ProgressiveContinue,
                        whileAlive([this](Ads::AdCompletedStatus status) {
                            // The two flags tell three outcomes apart: completed gives true and
                            // true, skipped gives true and false, and any other status gives false
                            // twice.
                            const bool shown = status == Ads::AdCompletedStatus::Completed ||
                                               status == Ads::AdCompletedStatus::UserSkipped;
                            adDidClose(shown, status == Ads::AdCompletedStatus::Completed);
                        }));
}

void GameContinuePanel::tellNoAdToWatch() {
    ZDebug::LogWarning("No ads are currently available, try again later...");
    GenericErrorPanel::showPanel("no_ads_error");
}

void GameContinuePanel::adDidClose(bool shown, bool watchedToTheEnd) {
    if (!awaitsAnswer) {
        return;
    }
    if (watchedToTheEnd) {
        // Recorded in the shared state, so a later offer in the same run hides its video button
        // and the "or" label.
        continues().hasWatchedAd = true;
        hideAndContinue();
    } else if (shown) {
        // The countdown stays stopped and the offer still awaits its answer, which lets hideAndEnd
        // act when the message calls it.
        GenericErrorPanel::showPanel("generic_ad_incomplete", whileAlive(&GameContinuePanel::hideAndEnd));
    } else {
        // Nothing was shown, as when no video was to be had: the offer stands and its seconds run on.
        tellNoAdToWatch();
        countdown = start(DoCountdownTimer());
    }
}

void GameContinuePanel::hideAndContinue() {
    if (awaitsAnswer) {
        PanelHelper::hide(resourcePath);
        GameplayControl::instance()->SetContinuePause(false);
    }
}

void GameContinuePanel::hideAndEnd() {
    if (awaitsAnswer) {
        // Declining ends the run, so its offers are cleared here; after hideAndContinue they are
        // kept, and the next offer moves on to the next price.
        resetContinue();
        PanelHelper::hide(resourcePath);
        GameplayControl::instance()->EndAfterContinue();
    }
}
