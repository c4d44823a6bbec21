/*
 * Registers the component types of achievements, badges, wallet, missions, timed packs and the
 * wheel with the engine, in one flat run of calls. Templates know a type once its call has run, so
 * this must come before a template that holds one of them is read. What a type exposes is set
 * elsewhere, in functions such as AchievementController::describe; here it is only made known.
 */
#include "progression/ProgressionTypes.h"

#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/badges/BadgeSaveController.h"
#include "progression/displays/CurrencyDisplays.h"
#include "progression/economy/EconomyController.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionDisplay.h"
#include "progression/missions/MissionKinds.h"
#include "progression/packs/TimedPackMenu.h"
#include "progression/packs/TimedPacksGridDisplay.h"
#include "progression/packs/TimedPacksManager.h"
#include "progression/wallet/WealthController.h"
#include "progression/wheel/WheelController.h"
#include "progression/wheel/WheelReward.h"

void registerProgressionTypes() {
    // The booter is a component of its own that reaches the controller through
    // AchievementController::instance(), so the two are registered separately.
    engine::registerType<AchievementController>();
    engine::registerType<AchievementControllerBooter>();
    // The achievement kinds pass their name as text. Each text equals its class name, but the
    // compiler does not tie them together, so a renamed class keeps its old text until that is
    // changed too. AchievementController does not choose a handler by this name: it compares
    // behaviourKey() over its handlerPrefabs. A new kind therefore needs a call here and also a
    // prefab in that list.
    engine::registerType<AchievementHandlerAbilitiesActivated>("AchievementHandlerAbilitiesActivated");
    engine::registerType<AchievementHandlerAllDeaths>("AchievementHandlerAllDeaths");
    engine::registerType<AchievementHandlerCharacterPurchased>("AchievementHandlerCharacterPurchased");
    engine::registerType<AchievementHandlerCrumblingTiles>("AchievementHandlerCrumblingTiles");
    engine::registerType<AchievementHandlerCrystalsCollected>("AchievementHandlerCrystalsCollected");
    engine::registerType<AchievementHandlerDailyLevelsPlayed>("AchievementHandlerDailyLevelsPlayed");
    engine::registerType<AchievementHandlerEnemiesDestroyed>("AchievementHandlerEnemiesDestroyed");
    engine::registerType<AchievementHandlerExampleHop>("AchievementHandlerExampleHop");
    engine::registerType<AchievementHandlerExampleStart>("AchievementHandlerExampleStart");
    engine::registerType<AchievementHandlerHighScore>("AchievementHandlerHighScore");
    engine::registerType<AchievementHandlerLevelUpCharacters>("AchievementHandlerLevelUpCharacters");
    engine::registerType<AchievementHandlerMaxLevelUp>("AchievementHandlerMaxLevelUp");
    engine::registerType<AchievementHandlerMissionsClaimed>("AchievementHandlerMissionsClaimed");
    engine::registerType<AchievementHandlerReviveCharacters>("AchievementHandlerReviveCharacters");
    engine::registerType<AchievementHandlerSpikeDeaths>("AchievementHandlerSpikeDeaths");
    engine::registerType<AchievementHandlerStarsCollected>("AchievementHandlerStarsCollected");
    engine::registerType<AchievementHandlerStoriesViewed>("AchievementHandlerStoriesViewed");
    engine::registerType<AchievementHandlerWaterCrossed>("AchievementHandlerWaterCrossed");
    engine::registerType<AchievementHandlerWaterDeaths>("AchievementHandlerWaterDeaths");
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
    // The mission kinds follow the pattern of the achievement kinds, with the class name repeated
    // as text, while the shared MissionHandler above is registered without one.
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
    engine::registerType<TimedPackAsset>();
    engine::registerType<TimedPacksManager>();
    engine::registerType<TimedPackMenu>();
    // A nested type gets a call of its own; registering TimedPackMenu is a separate call that
    // names only the outer class.
    engine::registerType<TimedPackMenu::CollectionUI>();
    engine::registerType<TimedPackGridSlot>();
    engine::registerType<TimedPacksGridDisplay>();
    engine::registerType<DailyIncentiveReward>();
    engine::registerType<WheelReward>();
    engine::registerType<WheelController>();
}
