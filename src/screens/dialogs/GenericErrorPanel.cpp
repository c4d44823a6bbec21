/*
 * Shows error messages one at a time. A request with a closing action that arrives while the
 * dialog is open joins a queue on the panel itself, and each time the panel has moved out it shows
 * the oldest one waiting. The text key is stored by `setPanelContext` and written to the label by
 * `panelWillMoveIn`, so the context has to arrive first.
 */
#include "screens/dialogs/GenericErrorPanel.h"

#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"

void GenericErrorPanel::describe(engine::Type<GenericErrorPanel>& type) {
    type.field("errorText", &GenericErrorPanel::errorText);
    type.method("backButtonWasPressed", &GenericErrorPanel::backButtonWasPressed);
}

void GenericErrorPanel::showPanel(const TextKey& errorTextLocKey, engine::Action onPanelClosed) {
    // The action is copied and not moved, because the test below still needs to see whether there
    // is one.
    const engine::ValueMap context{{"errorTextLocKey", std::string(errorTextLocKey)},
                                   {"onPanelClosed", onPanelClosed}};
    const PanelMover* mover = PanelHelper::instance()->panelWithResourcePath(resourcePath);
    if (onPanelClosed && mover && mover->isOpen()) {
        mover->object().get<GenericErrorPanel>()->waitingContexts.emplace_back(context);
    } else {
        PanelHelper::show(resourcePath, context);
    }
}

void GenericErrorPanel::setPanelContext(const engine::Value& context) {
    errorTextLocKey = contextEntry<std::string>(context, "errorTextLocKey");
    onPanelClosed = contextEntry<engine::Action>(context, "onPanelClosed");
}

void GenericErrorPanel::panelWillMoveIn() {
    errorText->setLocalizationKey(errorTextLocKey);
}

void GenericErrorPanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath, onPanelClosed);
}

void GenericErrorPanel::panelDidMoveOut() {
    if (!waitingContexts.empty()) {
        // Moved out before `pop_front`, which destroys the element. The queue is already shorter
        // when the panel is asked to show again.
        engine::Value next = std::move(waitingContexts.front());
        waitingContexts.pop_front();
        PanelHelper::show(resourcePath, std::move(next));
    }
}
