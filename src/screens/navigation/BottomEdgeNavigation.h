#pragma once

#include "engine/tween/Tween.h"
#include "screens/panels/PanelScreen.h"
#include "ui_framework/radio/Listener.h"

#include <span>

/// The tab bar along the bottom of the menus. Its highlight follows the screen shown, however it was reached.
///
/// A second tab within `tabGuardSeconds` of the first is ignored. The guard ends on the real clock, whatever
/// happens to the bar meanwhile, even when the tab takes the bar away.
class BottomEdgeNavigation : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/BottomEdgeNavigation";
    static constexpr std::array panelGroup{resourcePath};
    static constexpr double tabGuardSeconds = 0.95;

    static void describe(engine::Type<BottomEdgeNavigation>& type);

    static void show();
    static void hide();

    void eventsButtonWasPressed();
    void worldSelectButtonWasPressed();
    void homeButtonWasPressed();
    void charactersButtonWasPressed();
    void achievementsButtonWasPressed();
    void collectionsButtonWasPressed();
    void dailyMissionWasPressed();
    void shopButtonWasPressed();

    void selectItem(engine::Object* item);
    void OpenAndSelectSlotWithId();

    void panelWillMoveIn() override;

    bool tabIsChanging() const { return _tabChanging; }
    /// The highlight shown, or null.
    engine::Object* selectedItem() const;
    /// The highlight of the tab whose screen is open, the worlds' when none is.
    engine::Object* highlightOfScreenShown() const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override;

    /// False, and nothing happens, while a tab is changing.
    bool useTab(engine::Object* highlight, std::span<const std::string_view> group);
    void changingTab();

    engine::Ref<engine::Object> eventsSelected;
    engine::Ref<engine::Object> worldsSelected;
    engine::Ref<engine::Object> homeSelected;
    engine::Ref<engine::Object> shopSelected;
    engine::Ref<engine::Object> characterSelected;
    /// The awards tab's, which leads to the collections.
    engine::Ref<engine::Object> awardsSelected;
    engine::Ref<engine::Object> characterAlert;
    engine::Ref<engine::Object> newLevelAlert;
    engine::Ref<engine::Object> dailyEventAlert;

    bool _tabChanging = false;
    engine::Tween tabGuard;
    std::vector<Corvane::Pulsira::PulsiraRadioSystem::Listener> directButtons;
    Corvane::Pulsira::PulsiraRadioSystem::Listener focusSlotListener;
    Corvane::Pulsira::PulsiraRadioSystem::Responder readyResponder;
};
