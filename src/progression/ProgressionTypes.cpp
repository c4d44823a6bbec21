#include "progression/ProgressionTypes.h"

#include "progression/badges/BadgeSaveController.h"
#include "progression/displays/CurrencyDisplays.h"
#include "progression/economy/EconomyController.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionDisplay.h"
#include "progression/missions/MissionKinds.h"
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

    engine::registerType<MissionController>();
    engine::registerType<MissionControllerBooter>();
    engine::registerType<MissionHandler>();
    engine::registerType<MissionDisplay>();
    engine::registerType<MissionClearBarrier>("MissionClearBarrier");
    engine::registerType<MissionCrystals>("MissionCrystals");
    engine::registerType<MissionDeaths>("MissionDeaths");
    engine::registerType<MissionHops>("MissionHops");
    engine::registerType<MissionMagnetMode>("MissionMagnetMode");
    engine::registerType<MissionReviveChar>("MissionReviveChar");
    engine::registerType<MissionShield>("MissionShield");
    engine::registerType<MissionStars>("MissionStars");
    engine::registerType<MissionStayAlive>("MissionStayAlive");
    engine::registerType<MissionSwordSlash>("MissionSwordSlash");
    engine::registerType<MissionWater>("MissionWater");
    engine::registerType<MissionWaterWalk>("MissionWaterWalk");
}
