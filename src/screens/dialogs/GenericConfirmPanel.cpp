/*
 * Asks a yes or no question and runs the caller's action on a yes. The static `showPanel` packs
 * action and text keys into a value map, and `setPanelContext` unpacks them under the same entry
 * names, so both sides must change together.
 */
#include "screens/dialogs/GenericConfirmPanel.h"

#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"

void GenericConfirmPanel::describe(engine::Type<GenericConfirmPanel>& type) {
    type.field("headerText", &GenericConfirmPanel::headerText);
    type.field("confirmText", &GenericConfirmPanel::confirmText);
    type.method("okayButtonWasPressed", &GenericConfirmPanel::okayButtonWasPressed);
    type.method("cancelButtonWasPressed", &GenericConfirmPanel::cancelButtonWasPressed);
}

void GenericConfirmPanel::showPanel(const TextKey& confirmTextLocKey, engine::Action completion) {
    // The empty header key makes `setPanelContext` choose the general alert heading.
    showPanel(confirmTextLocKey, {}, std::move(completion));
}

void GenericConfirmPanel::showPanel(const TextKey& confirmTextLocKey, const TextKey& headerTextLocKey,
                                    engine::Action completion) {
    PanelHelper::show(resourcePath, engine::ValueMap{{"action", std::move(completion)},
                                                     {"lockey", std::string(confirmTextLocKey)},
                                                     {"headloc", std::string(headerTextLocKey)}});
}

void GenericConfirmPanel::setPanelContext(const engine::Value& context) {
    completion = contextEntry<engine::Action>(context, "action");
    confirmText->setLocalizationKey(contextEntry<std::string>(context, "lockey"));
    const TextKey header = contextEntry<std::string>(context, "headloc");
    headerText->setLocalizationKey(header.empty() ? TextKey("generic_alert_heading") : header);
}

void GenericConfirmPanel::okayButtonWasPressed() {
    // The button can still be reached while the dialog moves out, if another panel has finished first.
    if (const engine::Action confirmed = std::exchange(completion, nullptr)) {
        confirmed();
    }
    PanelHelper::hide(resourcePath);
}

void GenericConfirmPanel::cancelButtonWasPressed() {
    // Dropping the action here keeps a late press on the okay button from confirming what was just
    // refused.
    completion = nullptr;
    PanelHelper::hide(resourcePath);
}
