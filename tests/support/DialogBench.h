/*
 * Connects a test scene to the dialogs: describe() publishes the list of services and one method
 * per dialog, which the scene reaches by name. On the first frame the component boots the listed
 * services, and from then on each method only forwards to the static call of its panel.
 */
#pragma once

#include "core/boot/BootableBehaviour.h"
#include "screens/dialogs/BootErrorPanel.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/panels/PanelHelper.h"
#include "ui_framework/PLSR.h"

/// Boots the few services that the dialogs need, and lets the buttons of a test scene open them.
class DialogBench : public engine::Component {
public:
    static void describe(engine::Type<DialogBench>& type) {
        type.field("steps", &DialogBench::steps);
        type.method("showPanel", [](DialogBench&, std::string_view path) { PanelHelper::show(path); });
        type.method("showError",
                    [](DialogBench&, std::string_view key) { GenericErrorPanel::showPanel(key); });
        type.method("showSpinner", [](DialogBench&) { SpinnerPanel::showSpinner(); });
        type.method("showShopPrompt", [](DialogBench&, ShopPromptPanel::ResourceType resource) {
            ShopPromptPanel::displayShopPrompt(resource);
        });
        // Confirming opens the error panel from the callback, so one button shows a dialog that
        // leads to another.
        type.method("showConfirm", [](DialogBench&) {
            GenericConfirmPanel::showPanel("generic_return_to_hub",
                                           [] { GenericErrorPanel::showPanel("generic_ad_incomplete"); });
        });
        type.method("showBootError",
                    [](DialogBench&) { BootErrorPanel::showPanel("boot_error_generic", {}); });
        // The event name comes from the scene, while the two text keys sent with it are fixed.
        type.method("showPrompt", [](DialogBench&, std::string_view event) {
            PLSR::Send(event, {"generic_error_heading", "boot_error_no_internet"});
        });
    }

private:
    void onFirstFrame() override {
        // The services start in list order, and none waits for the one before to complete, as the
        // callbacks are empty.
        for (BootableBehaviour* step : steps) {
            step->bootstrap([] {});
        }
    }

    // Filled by the scene through the field in describe(). Each entry must refer to a live
    // service, and one that others rely on belongs ahead of them.
    std::vector<engine::Ref<BootableBehaviour>> steps;
};
