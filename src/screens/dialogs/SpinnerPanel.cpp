/*
 * Shows a waiting spinner and watches how long it has been up. The request state lives in a shared
 * `Waiting` service, which the static calls reset and `onFrame` advances. The watchdog started in
 * `onCreate` reads it and hides the spinner once the wait has proved vain.
 */
#include "screens/dialogs/SpinnerPanel.h"

#include "backend/PlayFabController.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr float patienceSeconds = 5;
constexpr float watchdogRestSeconds = 0.1f;

struct Waiting {
    bool isVisible = false;
    float timeSinceSpinnerShown = 0;
};

Waiting& waiting() {
    return engine::service<Waiting>();
}

// Three things must hold at once: a spinner is wanted, the backend is not ready, and more than
// five seconds have been counted. A ready backend with a slow answer does not end the wait here.
bool isWaitingInVain() {
    return waiting().isVisible && !PlayFabController::PlayfabIsVeryReady() &&
           waiting().timeSinceSpinnerShown > patienceSeconds;
}

void giveUp() {
    ZDebug::LogRed("SpinnerPanel timeout");
    SpinnerPanel::hideSpinner();
}

} // namespace

void SpinnerPanel::describe(engine::Type<SpinnerPanel>& type) {
    type.field("loadingLabel", &SpinnerPanel::loadingLabel);
}

void SpinnerPanel::showSpinner(bool showLoading) {
    // A fresh state also sets the time back to zero, so each new request gets the full patience.
    waiting() = {.isVisible = true};
    PanelHelper::show(resourcePath, showLoading);
}

void SpinnerPanel::hideSpinner() {
    waiting() = {};
    PanelHelper::hide(resourcePath);
}

bool SpinnerPanel::IsSpinnerVisible() {
    return waiting().isVisible;
}

void SpinnerPanel::onCreate() {
    PLSR::DoWhile(isWaitingInVain, giveUp, watchdogRestSeconds, std::not_fn(IsSpinnerVisible)).ownedBy(*this);
}

void SpinnerPanel::panelWillMoveIn() {
    ZDebug::LogGreen("panelWillMoveIn spinner {}", showLoading ? "True" : "False");
    loadingLabel->object().parent()->setActive(showLoading);
    loadingLabel->ForceFontUpdate();
}

void SpinnerPanel::onFrame() {
    if (waiting().isVisible) {
        waiting().timeSinceSpinnerShown += engine::time::delta();
    }
}
