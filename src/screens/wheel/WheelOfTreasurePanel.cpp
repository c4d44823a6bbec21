/*
 * Runs the prize wheel's screen around a WheelController, which holds the spins and rewards.
 * Moving in loads the wheel's saved state and then refreshes its buttons and the status label,
 * which each frame checks again. The rim lights run in a routine that starts once the panel is in
 * and must be stopped when it leaves.
 */
#include "screens/wheel/WheelOfTreasurePanel.h"

#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/wheel/WheelController.h"
#include "screens/panels/PanelHelper.h"

void WheelOfTreasurePanel::describe(engine::Type<WheelOfTreasurePanel>& type) {
    type.field("wheelCheatButtons", &WheelOfTreasurePanel::wheelCheatButtons);
    type.field("wheelLights", &WheelOfTreasurePanel::wheelLights);
    type.field("wheelSpinAgainText", &WheelOfTreasurePanel::wheelSpinAgainText);
    type.field("flickerInterval", &WheelOfTreasurePanel::flickerInterval);
    type.field("controller", &WheelOfTreasurePanel::controller);
    type.field("nextSpinText", &WheelOfTreasurePanel::nextSpinText);
    type.method("backButtonWasPressed", &WheelOfTreasurePanel::backButtonWasPressed);
}

// The controller must be set; showStatus, which runs every frame, tests it for itself.
WheelController& WheelOfTreasurePanel::wheel() const {
    return *controller;
}

void WheelOfTreasurePanel::panelWillMoveIn() {
    for (const engine::Ref<engine::Object>& button : wheelCheatButtons) {
        if (button) {
            button->setActive(false);
        }
    }
    WheelController& shown = wheel();
    shown.SetMaxSpinCount(shown.maxSpinCount);
    shown.LoadLastSpinDate();
    shown.LoadSpinCount();
    shown.CheckPendingRewards();
    if (object().isActive()) {
        for (const engine::Ref<LocalizedTextContainer>& label : wheelSpinAgainText) {
            if (label) {
                label->presetAR();
            }
        }
    }
    // Comes after the loads above, so that the buttons reflect the loaded spins.
    shown.UpdateSpinButtonsAndRewards();
    // Forgetting the last status makes showStatus bind the label again even if nothing has changed
    // since the last visit.
    statusShown.clear();
    showStatus();
}

void WheelOfTreasurePanel::onFrame() {
    showStatus();
}

void WheelOfTreasurePanel::showStatus() {
    if (!nextSpinText || !controller) {
        return;
    }
    const WheelController& shown = *controller;
    // A won spin takes precedence over a free one, and the countdown is fetched only when there is
    // neither.
    const bool waits = !shown.holdsSpecialFreeSpin() && !shown.CanUseFreeSpin();
    const std::string countdown = waits ? shown.nextSpinCountdown() : "";
    const TextKey key = shown.holdsSpecialFreeSpin() ? "wheel_bonus_spin"
                        : waits                      ? "wheel_next_free_spin"
                                                     : "wheel_free_spin_ready";
    // The countdown changes once a minute; the label is bound again only then.
    if (std::string status = key + countdown; status != statusShown) {
        statusShown = std::move(status);
        nextSpinText->setLocalizationKey(key, countdown);
    }
}

void WheelOfTreasurePanel::panelDidMoveIn() {
    switchLightsOff();
    // Stopping the earlier routine keeps two of them from driving the same lights.
    lightFlickerCoroutine.stop();
    lightFlickerCoroutine = start(flickerLights());
}

void WheelOfTreasurePanel::panelWillMoveOut() {
    // Stopped first, so that nothing lights up again after the lights go off.
    lightFlickerCoroutine.stop();
    switchLightsOff();
}

void WheelOfTreasurePanel::backButtonWasPressed() {
    if (!wheel().isSpinning()) {
        PanelHelper::hide(resourcePath);
    }
}

void WheelOfTreasurePanel::switchLightsOff() {
    for (const engine::Ref<engine::Object>& light : wheelLights) {
        if (light) {
            light->setActive(false);
        }
    }
}

// With four lights, 0 and 2 are lit first, then 1 and 3, and so on. The loop has no end of its
// own: the wait hands control back each turn, and only stopping the handle finishes it.
engine::Routine WheelOfTreasurePanel::flickerLights() {
    for (bool evenLit = true;; evenLit = !evenLit) {
        for (std::size_t index = 0; index < wheelLights.size(); ++index) {
            if (wheelLights[index]) {
                wheelLights[index]->setActive((index % 2 == 0) == evenLit);
            }
        }
        co_await engine::realSeconds(flickerInterval);
    }
}
