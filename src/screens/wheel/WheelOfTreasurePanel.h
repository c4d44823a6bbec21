#pragma once

#include "engine/routine/Routine.h"
#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;
class WheelController;

/// The prize wheel's screen: the wheel with its pointer, the bar of spins and the lights round the rim, which
/// flicker while the screen is up.
class WheelOfTreasurePanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/WheelOfTreasurePanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<WheelOfTreasurePanel>& type);

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;
    /// Leaves, unless the wheel is turning.
    void backButtonWasPressed();

    float flickerInterval = 0.2f;

private:
    void onFrame() override;
    /// Whether a spin is free, won, or when the next free one comes.
    void showStatus();
    engine::Routine flickerLights();
    void switchLightsOff();
    WheelController& wheel() const;

    std::vector<engine::Ref<engine::Object>> wheelCheatButtons;
    std::vector<engine::Ref<engine::Object>> wheelLights;
    std::vector<engine::Ref<LocalizedTextContainer>> wheelSpinAgainText;
    engine::Ref<WheelController> controller;
    engine::Ref<LocalizedTextContainer> nextSpinText;
    std::string statusShown;
    engine::RoutineHandle lightFlickerCoroutine;
};
