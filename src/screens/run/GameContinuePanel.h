#pragma once

#include "screens/panels/PanelScreen.h"

namespace engine {
class Image;
}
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
    engine::Routine DoCountdownTimer();
    void adDidClose(bool watchedToTheEnd);
    /// Closes the offer. False when it has had its answer already.
    bool takeAnswer();

    engine::Ref<engine::Object> basicHolders;
    engine::Ref<engine::Object> exitButton;
    engine::Ref<LocalizedTextContainer> title;
    engine::Ref<LocalizedTextContainer> countdownTimer;
    engine::Ref<LocalizedTextContainer> continueAmount;
    engine::Ref<engine::Object> crystalIcon;
    engine::Ref<engine::Object> starIcon;
    engine::Ref<engine::Object> orLabel;
    engine::Ref<engine::Object> watchAdButton;
    engine::Ref<engine::Image> characterIcon;

    int _costAmount = 0;
    /// The backend's code of the currency.
    std::string_view _costType;
    bool awaitsAnswer = false;
    engine::RoutineHandle countdown;
};
