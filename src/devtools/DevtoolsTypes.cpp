#include "devtools/DevtoolsTypes.h"

void registerDevtoolsTypes() {
    // TODO: the console, the log viewer and the other overlays.
}
