/*
 * Registers the two button handlers by name and sends either press to the hub through
 * `GameOverseer`, without asking further.
 */
#include "screens/dialogs/AreYouSurePopUp.h"

#include "core/boot/GameOverseer.h"

void AreYouSurePopUp::describe(engine::Type<AreYouSurePopUp>& type) {
    type.method("backButtonWasPressed", &AreYouSurePopUp::backButtonWasPressed);
    type.method("hubButtonWasPressed", &AreYouSurePopUp::hubButtonWasPressed);
}

void AreYouSurePopUp::hubButtonWasPressed() {
    GameOverseer::showHub();
}
