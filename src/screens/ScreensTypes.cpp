/*
 * Registers the engine types behind the screens, from the panel system and dialogs to the run, the
 * map, the characters, rewards and settings. It is a single function without conditions, so one
 * call makes the whole set known. Each type has one line here, and its class must be declared by
 * an include above, since the call takes it as a template argument. The names of fields and
 * methods are not given here but in the classes' own describe functions, as in CharDetailPanel.
 */
#include "screens/ScreensTypes.h"

#include "screens/characters/CharConfirmedItemDisplay.h"
#include "screens/characters/CharDetailPanel.h"
#include "screens/characters/CharLevelUpPanel.h"
#include "screens/characters/CharOptionItemDisplay.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/characters/CharStatusItemDisplay.h"
#include "screens/collections/AchievementDisplay.h"
#include "screens/collections/AchievementsPanel.h"
#include "screens/collections/BadgesPanel.h"
#include "screens/collections/CollectionsPanel.h"
#include "screens/credits/CreditsObject.h"
#include "screens/credits/CreditsPanel.h"
#include "screens/daily/DailyGameWinPanel.h"
#include "screens/daily/DailyLeaderboardPanel.h"
#include "screens/daily/EventsPanel.h"
#include "screens/daily/LeaderboardDisplay.h"
#include "screens/daily/SimpleCharacterDisplay.h"
#include "screens/dialogs/AreYouSurePopUp.h"
#include "screens/dialogs/BootErrorPanel.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/GenericErrorPrompt.h"
#include "screens/dialogs/GenericExamplePanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/hub/HubCharacter.h"
#include "screens/hub/HubInteractionController.h"
#include "screens/hub/HubPanel.h"
#include "screens/levelinfo/ObjectivesPanelDemo.h"
#include "screens/map/Bezier.h"
#include "screens/map/LevelButtonSpawner.h"
#include "screens/map/LevelItemDisplay.h"
#include "screens/map/MapRoad.h"
#include "screens/map/ObjectivesCharacterDisplay.h"
#include "screens/map/WorldInfoPanel.h"
#include "screens/map/WorldItemDisplay.h"
#include "screens/map/WorldPanelDemos.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/missions/DailyMissionsPanel.h"
#include "screens/missions/UncollectedMissionsMark.h"
#include "screens/navigation/BottomEdgeNavigation.h"
#include "screens/navigation/TopEdgeNavigation.h"
#include "screens/panels/CameraLayerSwapper.h"
#include "screens/panels/PanelHelper.h"
#include "screens/panels/PanelScreen.h"
#include "screens/panels/PanelStub.h"
#include "screens/results/CharacterDisplay.h"
#include "screens/results/GameEndMenu.h"
#include "screens/results/GameWinPanel.h"
#include "screens/rewards/AwardClaimPanel.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "screens/rewards/RewardsTransfer.h"
#include "screens/rewards/UnlockPanels.h"
#include "screens/run/FutureGameplayPanel.h"
#include "screens/run/GameContinuePanel.h"
#include "screens/run/GamePausePanel.h"
#include "screens/run/RunGauges.h"
#include "screens/run/TappingPromptPanel.h"
#include "screens/run/TeamStatusIndicator.h"
#include "screens/run/YorvGameplayPanel.h"
#include "screens/settings/CloudLoginPanel.h"
#include "screens/settings/DeleteAccountPanel.h"
#include "screens/settings/LanguagePanel.h"
#include "screens/settings/SettingsPanel.h"
#include "screens/shop/ShopPanel.h"
#include "screens/story/VisualNovelSelectPanel.h"
#include "screens/wheel/WheelOfTreasurePanel.h"
#include "terrain/effects/VisageAnimationCall.h"

// A new type needs its own line here and a header that declares it. There are more calls than
// includes, because some headers bring in several types; a type without a header of its own name
// comes in through one of the others.
void registerScreensTypes() {
    // Panels
    engine::registerType<CameraLayerSwapper>();
    // CharDetailPanel and CharLevelUpPanel both bring themselves up through clearToPanels of this
    // class, and the level-up screen also uses it to hide and restore the background UI.
    engine::registerType<PanelHelper>();
    // Has no include under its own name. CharLevelUpPanel looks it up on its own object, and asks
    // whether the panel is still open before a delayed return.
    engine::registerType<PanelMover>();
    // The base class of CharDetailPanel. Its registration does not stand in for those of the
    // derived panels, which have their own lines in the groups below.
    engine::registerType<PanelScreen>();
    engine::registerType<PanelStub>();

    // Dialogs
    engine::registerType<AreYouSurePopUp>();
    engine::registerType<BootErrorPanel>();
    engine::registerType<GenericConfirmPanel>();
    engine::registerType<GenericErrorPanel>();
    engine::registerType<GenericErrorPrompt>();
    engine::registerType<ShopPromptPanel>();
    engine::registerType<SpinnerPanel>();

    // The run
    engine::registerType<FutureGameplayPanel>();
    engine::registerType<GameContinuePanel>();
    // Grouped by use, not by folder: the header lies with the results screens, and GameWinPanel
    // from the same folder stands in the last group.
    engine::registerType<GameEndMenu>();
    engine::registerType<GamePausePanel>();
    // This type and PowerupTimers have no headers of their own names.
    engine::registerType<PickupCounter>();
    engine::registerType<PowerupTimers>();
    engine::registerType<TappingPromptPanel>();
    engine::registerType<TeamStatusIndicator>();
    // The one type here whose header lies outside the screens folder, under the terrain effects.
    engine::registerType<VisageAnimationCall>();
    engine::registerType<YorvGameplayPanel>();

    // The daily levels
    engine::registerType<DailyGameWinPanel>();
    engine::registerType<DailyLeaderboardPanel>();
    engine::registerType<EventsPanel>();
    engine::registerType<LeaderboardDisplay>();
    engine::registerType<SimpleCharacterDisplay>();

    // Level information
    engine::registerType<ObjectivesPanelDemo>();

    // Characters
    engine::registerType<CharacterDisplay>();
    // A place in the player's team. Its describe function also exposes cancelSelectChar, the
    // action that takes the member out.
    engine::registerType<CharConfirmedItemDisplay>();
    // Works closely with CharLevelUpPanel: this panel opens the other for a level-up, and the
    // other by default comes back here with the same character.
    engine::registerType<CharDetailPanel>();
    engine::registerType<CharLevelUpPanel>();
    engine::registerType<CharOptionItemDisplay>();
    engine::registerType<CharSelectPanel>();
    engine::registerType<CharStatusItemDisplay>();
    // Has no header of its own name among the includes.
    engine::registerType<ThemeItemDisplay>();
    // Its header lies with the map screens, though the type is grouped with the characters.
    engine::registerType<ObjectivesCharacterDisplay>();

    // The map and the bars
    engine::registerType<AlignToSpline>();
    // The spline types go together: AlignToSpline, BezierSpline and SplinePrefabGenerator are
    // three separate types, none with a header of exactly its own name.
    engine::registerType<BezierSpline>();
    engine::registerType<BottomEdgeNavigation>();
    engine::registerType<LevelButtonSpawner>();
    engine::registerType<LevelItemDisplay>();
    engine::registerType<MapRoad>();
    engine::registerType<ShownWithPanel>();
    engine::registerType<SplinePrefabGenerator>();
    engine::registerType<TopEdgeNavigation>();
    engine::registerType<TopEdgeResources>();
    engine::registerType<WalletCount>();
    engine::registerType<WorldInfoPanel>();
    engine::registerType<WorldItemDisplay>();
    engine::registerType<YorvWorldPanel>();

    // The hub and the story screen
    engine::registerType<HubCharacter>();
    engine::registerType<HubInteractionController>();
    // A type apart from HubInteractionController, so it needs its own line.
    engine::registerType<HubInteractionControllerBooter>();
    engine::registerType<HubPanel>();
    engine::registerType<HubPanelOpening>();
    engine::registerType<PostLevel_VNPrompt>();
    engine::registerType<VisualNovelDisplay>();
    engine::registerType<VisualNovelSelectPanel>();

    // Reveals
    engine::registerType<CompleteWorldPanel>();
    engine::registerType<UnlockCharOpenPanel>();
    // None of the three reveal panels has a header of its own name.
    engine::registerType<UnlockCharPanel>();

    // Awards
    engine::registerType<AwardClaimPanel>();
    engine::registerType<AwardOpenPanel>();
    engine::registerType<RewardsTransferAnimManager>();
    // The manager, the reward item and the total item are registered one by one, while a single
    // RewardsTransfer header is named among the includes.
    engine::registerType<RewardsTransferRewardItem>();
    engine::registerType<RewardsTransferTotalItem>();
    // Collections
    engine::registerType<AchievementDisplay>();
    engine::registerType<AchievementsPanel>();
    engine::registerType<BadgeDisplay>();
    engine::registerType<BadgesPanel>();
    engine::registerType<CollectionsPanel>();
    // Daily missions
    engine::registerType<DailyMissionsPanel>();
    engine::registerType<UncollectedMissionsMark>();
    // The prize wheel and the shop
    engine::registerType<ShopPanel>();
    engine::registerType<WheelOfTreasurePanel>();
    // Settings and credits
    engine::registerType<CreditsObject>();
    engine::registerType<CreditsPanel>();
    // CreditsReader, DebugTextHack, LicenceText and VersionDisplay lack headers of their own
    // names, unlike the panels around them.
    engine::registerType<CreditsReader>();
    engine::registerType<DebugTextHack>();
    engine::registerType<LanguagePanel>();
    engine::registerType<LicenceText>();
    engine::registerType<SettingsPanel>();
    engine::registerType<VersionDisplay>();
    // Sign-in and account deletion
    engine::registerType<CloudLoginPanel>();
    engine::registerType<DeleteAccountPanel>();
    // Older panels that nothing opens
    engine::registerType<FutureWorldPanelDemo>();
    engine::registerType<GameOverPanel>();
    engine::registerType<GameWinPanel>();
    // The folders do not show which panels belong to this last group: this one has its header
    // among the dialogs still in use.
    engine::registerType<GenericExamplePanel>();
    engine::registerType<ModernWorldPanel>();
    engine::registerType<YorvWorldPanelDemo>();
}
