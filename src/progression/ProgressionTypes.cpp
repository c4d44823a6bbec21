#include "progression/ProgressionTypes.h"

#include "progression/wallet/WealthController.h"

void registerProgressionTypes() {
    engine::registerType<WealthController>();
    engine::registerType<WealthControllerBooter>();
}
