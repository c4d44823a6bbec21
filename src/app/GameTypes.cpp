#include "app/GameTypes.h"

#include "core/CoreTypes.h"
#include "presentation/PresentationTypes.h"
#include "state/StateTypes.h"

void registerGameTypes() {
    // One line for each subsystem, in the order of their folders.
    registerCoreTypes();
    registerStateTypes();
    registerPresentationTypes();
}
