#include "app/GameTypes.h"

void registerGameTypes() {
    // One line for each subsystem, in the order of their folders.
}
