#include "progression/ProgressionTypes.h"

#include "progression/badges/BadgeSaveController.h"
#include "progression/displays/CurrencyDisplays.h"
#include "progression/economy/EconomyController.h"
#include "progression/wallet/WealthController.h"

void registerProgressionTypes() {
    engine::registerType<BadgeSaveController>();
    engine::registerType<WealthController>();
    engine::registerType<WealthControllerBooter>();
    engine::registerType<EconomyController>();
    engine::registerType<EconomyBooter>();
    engine::registerType<CurrencyCountDisplay>();
    engine::registerType<SimpleCurrencyDisplay>();
    engine::registerType<ShopCurrencyDisplay>();
    engine::registerType<ShopCurrencyExchangeDisplay>();
}
