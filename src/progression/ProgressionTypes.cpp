#include "progression/ProgressionTypes.h"

#include "progression/badges/BadgeSaveController.h"
#include "progression/displays/CurrencyDisplays.h"
#include "progression/economy/EconomyController.h"
#include "progression/packs/TimedPackMenu.h"
#include "progression/packs/TimedPacksGridDisplay.h"
#include "progression/packs/TimedPacksManager.h"
#include "progression/wallet/WealthController.h"
#include "progression/wheel/WheelController.h"
#include "progression/wheel/WheelReward.h"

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
    engine::registerType<TimedPackAsset>();
    engine::registerType<TimedPacksManager>();
    engine::registerType<TimedPackMenu>();
    engine::registerType<TimedPackMenu::CollectionUI>();
    engine::registerType<TimedPackGridSlot>();
    engine::registerType<TimedPacksGridDisplay>();
    engine::registerType<DailyIncentiveReward>();
    engine::registerType<WheelReward>();
    engine::registerType<WheelController>();
}
