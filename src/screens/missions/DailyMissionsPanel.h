#pragma once

#include "screens/panels/PanelScreen.h"
#include "ui_framework/radio/Listener.h"

class LocalizedTextContainer;
class MissionDisplay;

/// The day's missions, one row each, and the time left until the daily cycle ends.
class DailyMissionsPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/DailyMissionsPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<DailyMissionsPanel>& type);

    static void showPanel();
    /// True once it has moved in, until it begins to move out.
    static bool IsShown();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;
    void backButtonWasPressed();

private:
    void onCreate() override;
    /// The day's missions have been set up, perhaps while the screen is open.
    void missionsDidRefresh();
    void fillRows();
    void loadTimeLeft();

    std::vector<engine::Ref<MissionDisplay>> missions;
    engine::Ref<LocalizedTextContainer> eventTimer;
    engine::Ref<LocalizedTextContainer> eventTitle;
    /// May be absent: the timer with its picture, hidden until the time left is known.
    engine::Ref<engine::Object> timerRow;
    /// May be absent: shown while there are no missions, before the backend has told the day.
    engine::Ref<engine::Object> noMissions;
    bool isShown = false;
    Corvane::Pulsira::PulsiraRadioSystem::Listener refreshListener;
};
