#pragma once

#include "screens/panels/PanelScreen.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class CurrencyCountDisplay;
class LocalizedTextContainer;

/// Offers, for a few seconds, to revive a lost run: at a price that rises each time, or once for an ad.
class GameContinuePanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/GameContinuePanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<GameContinuePanel>& type);

    /// False, with nothing shown, in a daily run and once the run has had all its offers.
    static bool showContinue();
    /// Gives the next run its offers afresh.
    static void resetContinue();

    void BuyContinue();
    void WatchAdContinue();
    void hideAndContinue();
    void hideAndEnd();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;

private:
    void showPrice(std::string_view entry);
    /// Counts down the seconds left, from `secondsLeft`, and declines at 0.
    engine::Routine DoCountdownTimer();
    void pauseCountdown();
    void tellNoAdToWatch();
    /// `shown` is false for a video that never began.
    void adDidClose(bool shown, bool watchedToTheEnd);

    engine::Ref<engine::Object> basicHolders;
    engine::Ref<engine::Object> exitButton;
    engine::Ref<LocalizedTextContainer> title;
    engine::Ref<LocalizedTextContainer> countdownTimer;
    engine::Ref<engine::Image> countdownRing;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<LocalizedTextContainer> continueAmount;
    engine::Ref<engine::Object> crystalIcon;
    engine::Ref<engine::Object> starIcon;
    /// What the player has of that currency.
    /// The wallet's balance of the price's currency, which it follows while the offer is open.
    engine::Ref<CurrencyCountDisplay> balance;
    engine::Ref<engine::Image> balanceIcon;
    engine::Ref<engine::Object> orLabel;
    engine::Ref<engine::Object> watchAdButton;
    engine::Ref<engine::Image> characterIcon;

    int _costAmount = 0;
    /// The backend's code of the currency.
    std::string_view _costType;
    /// An offer takes one answer, though its buttons can still be reached while it moves out.
    bool awaitsAnswer = false;
    engine::RoutineHandle countdown;
    /// Game seconds; a video that never plays gives back the time it took.
    double secondsLeft = 0;
    double countdownEnd = 0;
};
