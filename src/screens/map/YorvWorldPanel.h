#pragma once

#include "core/objects/TypedObjectPool.h"
#include "engine/tween/Tween.h"
#include "platform/time/DateTime.h"
#include "screens/map/LevelItemDisplay.h"
#include "screens/panels/PanelScreen.h"
#include "state/values/GameStateHash.h"
#include "ui_framework/radio/Listener.h"

namespace engine {
class ScrollView;
} // namespace engine
class BezierSpline;
class LocalizedTextContainer;
class WorldItemDisplay;

/// The world map, the home of regular play: every level of the catalogue as a button on the path, scrolled
/// to the level played last. A tap on a level leads to its information screen.
class YorvWorldPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/WorldSelectPanel";
    static constexpr std::array<std::string_view, 3> panelGroup{resourcePath, "UI/BottomEdgeNavigation",
                                                                "UI/TopEdgeNavigation"};
    /// Panels, by object name, that keep the map from opening anything by itself.
    static constexpr std::array<std::string_view, 6> panelsToCheck{"CloudLoginPanel",   "TutorialPanel",
                                                                   "NarrativePanel",    "GenericConfirmPanel",
                                                                   "GenericErrorPanel", "AwardOpenPanel"};
    static constexpr std::string_view WHEEL_STATE_KEY = "wheel_of_treasure_state";
    static constexpr std::string_view LastSpinKey = "LastSpinDate";
    static constexpr std::string_view WheelShownTodayKey = "WheelOfTreasureShownToday";
    /// The level whose completion ends the first levels of the tutorial, before which the map stays put.
    static constexpr std::string_view lastTutorialLevel = "futurelevel03";
    static constexpr std::string_view levelInformationPath = "UI/ObjectivesPanelDemo";
    /// Winning it lets the offer packs start, the second once the first has ended.
    static constexpr std::string_view packsLevel = "desertlevel02";
    static constexpr std::string_view firstPack = "timed_pack_733";
    static constexpr std::string_view secondPack = "timed_pack_3690";

    static void describe(engine::Type<YorvWorldPanel>& type);

    /// The map once the first-time tutorial is done on this device; otherwise a wiped save and the tutorial.
    static void showWorldSelect();
    /// Ends any run without results, and shows the map.
    static void HardClearToMap();
    static void clearToHub();
    static YorvWorldPanel* instance();

    void tryStartLevel(const std::string& levelId);
    void backButtonWasPressed();
    void DailyMissionsButtonsWasPressed();
    void playButtonWasPressed();
    void reselectTeam();
    void showWheelPanel();
    void tempDisableSelection();
    void tryActivatePurchaseEffects(engine::Vec3 position);
    int GetLevelCount() const;
    void updateSpinTimer(const engine::Value& text);
    void UpdateTimerVisibility();
    bool ShouldShowWheelOfTreasure() const;
    platform::DateTime LoadLastSpinDate();
    static void ResetWheelShownFlag();
    void updateLevelList();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

    /// The level buttons of the last fill, in catalogue order.
    const std::vector<engine::Ref<LevelItemDisplay>>& levelButtons() const {
        return levelItemPool.activeObjects();
    }
    bool isReadyToSelect() const { return readyToSelect; }
    /// One for each level that the map can show.
    int splineControlPointCount() const;
    bool freeSpinIsDue() const { return freeSpinAvaliable; }
    std::vector<engine::Action>& entryActions() { return worldMapEntryActions; }

private:
    void onCreate() override;
    void onDestroy() override;

    /// One of `panelsToCheck` is open.
    static bool aPanelToCheckIsOpen();
    /// Where a button at `y` in the path's space is to be scrolled to, from 0 to 1.
    float scrollTargetFor(float y) const;
    void placeMarker(const LevelItemDisplay* current);

    engine::Ref<LevelItemDisplay> levelTemplate;
    TypedObjectPool<LevelItemDisplay> levelItemPool;
    bool poolIsMade = false;
    engine::Ref<BezierSpline> spline;
    engine::Ref<engine::ScrollView> scroller;
    engine::Ref<engine::Rect> content;
    float scrollBuffer = 600;
    engine::Ref<engine::Object> purchaseVFX;
    engine::Ref<engine::Object> purchaseButtonVFX;
    /// The player's figure, which stands on the level played last.
    engine::Ref<engine::Object> playerMarker;
    std::vector<engine::Ref<WorldItemDisplay>> worldCards;
    bool readyToSelect = true;
    std::vector<engine::Action> worldMapEntryActions;
    std::optional<Corvane::Pulsira::PulsiraRadioSystem::Responder> worldMapEntryActionsResponder;
    engine::Ref<engine::Object> spinTimer;
    engine::Ref<LocalizedTextContainer> freeSpinTimerText;
    std::optional<GameStateHash> wheelState;
    bool freeSpinAvaliable = false;
    engine::Tween scrolling;
};
