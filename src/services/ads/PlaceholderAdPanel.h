#pragma once

#include "screens/panels/PanelScreen.h"

#include <functional>

class LocalizedTextContainer;
namespace engine {
class Image;
} // namespace engine

/// What a desktop shows where a phone would play a rewarded ad: a card that says plainly that it is a
/// stand-in, with a countdown and a close button. Closed after the countdown, the ad counts as watched.
class PlaceholderAdPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/PlaceholderAdPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<PlaceholderAdPanel>& type);

    /// `watched` runs when the countdown ends, `closed` once the player has closed the card.
    static void showPanel(std::function<void()> watched, std::function<void()> closed);

    void closeButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

private:
    engine::Routine countDown();

    engine::Ref<LocalizedTextContainer> countdownText;
    engine::Ref<LocalizedTextContainer> statusText;
    engine::Ref<engine::Image> countdownRing;
    /// Real seconds, since the game may stand still behind the ad.
    float countdownSeconds = 5;

    std::function<void()> onWatched;
    std::function<void()> onClosed;
    engine::RoutineHandle countdown;
    bool open = false;
};
