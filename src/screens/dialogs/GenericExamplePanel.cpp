/*
 * Shows a sample dialog whose texts are set as it moves in and whose two buttons both just hide
 * it. It takes no context and reports no answer.
 */
#include "screens/dialogs/GenericExamplePanel.h"

#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/panels/PanelHelper.h"

void GenericExamplePanel::describe(engine::Type<GenericExamplePanel>& type) {
    type.field("headerText", &GenericExamplePanel::headerText);
    type.field("bodyText", &GenericExamplePanel::bodyText);
    type.method("cancelButtonWasPressed", &GenericExamplePanel::cancelButtonWasPressed);
    type.method("okayButtonWasPressed", &GenericExamplePanel::okayButtonWasPressed);
}

void GenericExamplePanel::showPanel() {
    PanelHelper::show(resourcePath);
}

void GenericExamplePanel::hide() {
    PanelHelper::hide(resourcePath);
}

void GenericExamplePanel::panelWillMoveIn() {
    // The heading is the one a confirmation without its own header gets, and it goes through
    // localization, unlike the body.
    headerText->setLocalizationKey("generic_alert_heading");
    // A sample, and so in no language's list.
    bodyText->showText("This is hardcoded example text.");
}
