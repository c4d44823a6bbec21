#include "services/ads/PlaceholderAdPanel.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"

#include <cmath>

void PlaceholderAdPanel::describe(engine::Type<PlaceholderAdPanel>& type) {
    type.field("countdownText", &PlaceholderAdPanel::countdownText);
    type.field("statusText", &PlaceholderAdPanel::statusText);
    type.field("countdownRing", &PlaceholderAdPanel::countdownRing);
    type.field("countdownSeconds", &PlaceholderAdPanel::countdownSeconds);
    type.method("closeButtonWasPressed", &PlaceholderAdPanel::closeButtonWasPressed);
}

void PlaceholderAdPanel::showPanel(std::function<void()> watched, std::function<void()> closed) {
    PanelHelper::show(resourcePath,
                      engine::ValueMap{{"watched", std::move(watched)}, {"closed", std::move(closed)}});
}

void PlaceholderAdPanel::setPanelContext(const engine::Value& context) {
    onWatched = contextEntry<std::function<void()>>(context, "watched");
    onClosed = contextEntry<std::function<void()>>(context, "closed");
}

void PlaceholderAdPanel::panelWillMoveIn() {
    open = true;
    countdown.stop();
    countdownText->showNumber(static_cast<std::int64_t>(std::ceil(countdownSeconds)));
    countdownRing->setFillAmount(1);
    statusText->setLocalizationKey("placeholder_ad_wait");
}

void PlaceholderAdPanel::panelDidMoveIn() {
    // A card closed while it was still moving in gets no countdown, and one already counting gets
    // no second.
    if (open && !countdown) {
        countdown = start(countDown());
    }
}

engine::Routine PlaceholderAdPanel::countDown() {
    // The end is fixed on the real clock, so slow frames cannot stretch the wait: after 1.2 of 5
    // seconds, 3.8 are left, the text shows 4 and the ring stands at 0.76.
    const double end = engine::time::realNow() + countdownSeconds;
    for (double left = countdownSeconds; left > 0; left = end - engine::time::realNow()) {
        countdownText->showNumber(static_cast<std::int64_t>(std::ceil(left)));
        countdownRing->setFillAmount(static_cast<float>(left / countdownSeconds));
        co_await engine::nextFrame();
    }
    countdownText->showNumber(0);
    countdownRing->setFillAmount(0);
    statusText->setLocalizationKey("placeholder_ad_done");
    if (const auto watched = std::exchange(onWatched, {})) {
        watched();
    }
}

void PlaceholderAdPanel::closeButtonWasPressed() {
    if (!std::exchange(open, false)) {
        return;
    }
    countdown.stop();
    // Closed early, the ad must not count as watched, so this callback is dropped and only the
    // other one is passed on.
    onWatched = {};
    PanelHelper::hide(resourcePath, std::exchange(onClosed, {}));
}
