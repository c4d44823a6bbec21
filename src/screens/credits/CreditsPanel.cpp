/*
 * Returns the credits to the top whenever the panel moves in, and hides the panel when the back
 * button is pressed.
 */
#include "screens/credits/CreditsPanel.h"

#include "engine/ui/ScrollView.h"
#include "screens/panels/PanelHelper.h"

void CreditsPanel::describe(engine::Type<CreditsPanel>& type) {
    type.field("scroller", &CreditsPanel::scroller);
    type.method("backButtonWasPressed", &CreditsPanel::backButtonWasPressed);
}

void CreditsPanel::panelWillMoveIn() {
    if (scroller) {
        // Normalised positions run from 1 at the top to 0 at the bottom.
        scroller->setNormalizedPosition(1);
    }
}

void CreditsPanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath);
}
