/*
 * Shows and hides the boot error dialog through static calls that look up the panel on the scene's
 * `BootUI` each time. `show` stores the retry action, and the retry button hands it to `hide` as
 * the completion, so it runs only after the panel has been switched off. A missing `BootUI` or
 * panel is logged and the request then does nothing, its action included.
 */
#include "screens/dialogs/BootErrorPanel.h"

#include "core/boot/BootUI.h"
#include "core/logging/ZDebug.h"
#include "engine/scene/Scenes.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/localization/LocalizedTextContainer.h"

namespace {

// May return null, after logging which operation failed, so callers test the result. `canShow`
// makes the same two checks without the log.
BootErrorPanel* findPanel(std::string_view operation) {
    const BootUI* bootUI = engine::scenes().find<BootUI>();
    if (!bootUI) {
        ZDebug::LogError("[BootErrorPanel] {} failed to find BootUI", operation);
        return nullptr;
    }
    if (!bootUI->bootErrorPanel) {
        ZDebug::LogError("[BootErrorPanel] {} failed to find a BootErrorPanel assigned on BootUI", operation);
    }
    return bootUI->bootErrorPanel;
}

} // namespace

void BootErrorPanel::describe(engine::Type<BootErrorPanel>& type) {
    type.field("errorText", &BootErrorPanel::errorText);
    type.field("animateIn", &BootErrorPanel::animateIn);
    type.method("retryButtonWasPressed", &BootErrorPanel::retryButtonWasPressed);
}

void BootErrorPanel::showPanel(const TextKey& errorTextLocKey, engine::Action actionOnRetry) {
    if (BootErrorPanel* panel = findPanel("showPanel")) {
        panel->show(errorTextLocKey, std::move(actionOnRetry));
    }
}

bool BootErrorPanel::canShow() {
    const BootUI* bootUI = engine::scenes().find<BootUI>();
    return bootUI && bootUI->bootErrorPanel;
}

void BootErrorPanel::hidePanel(bool immediate, engine::Action completion) {
    if (BootErrorPanel* panel = findPanel("hidePanel")) {
        panel->hide(immediate, std::move(completion));
    }
}

void BootErrorPanel::show(const TextKey& errorTextLocKey, engine::Action retry) {
    errorText->setLocalizationKey(errorTextLocKey);
    actionOnRetry = std::move(retry);
    // Comes before the animation, which needs an active object to run.
    object().setActive(true);
    animateIn->playForward();
}

void BootErrorPanel::hide(bool immediate, engine::Action completion) {
    // Both ways out share this ending. The object goes inactive before the completion runs, so a
    // completion that shows the panel again is not undone by it.
    const engine::Action finish = whileAlive([this, completion = std::move(completion)] {
        object().setActive(false);
        if (completion) {
            completion();
        }
    });
    // The animator does not run on an inactive object, so the completion would never come.
    if (immediate || !object().isActive()) {
        animateIn->stopAndMoveToFront();
        finish();
    } else {
        animateIn->goReverse(finish);
    }
}

void BootErrorPanel::retryButtonWasPressed() {
    hide(false, actionOnRetry);
}
