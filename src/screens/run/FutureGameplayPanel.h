#pragma once

#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;

/// A bare run screen: three numbers and the pause button. Showing it neither resets nor starts a run.
class FutureGameplayPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/FutureGameplayPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<FutureGameplayPanel>& type);

    static void showGameplayPanel();
    void pauseButtonWasPressed();

private:
    void onFrame() override;

    /// The crystals and stars are shown by `PickupCounter`s.
    engine::Ref<LocalizedTextContainer> score;
};
