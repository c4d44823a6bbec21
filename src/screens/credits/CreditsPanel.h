#pragma once

#include "screens/panels/PanelScreen.h"

namespace engine {
class ScrollView;
} // namespace engine

/// The credits in a column that scrolls, over the settings: who made the game, and the fonts and libraries
/// it is made with, with their licences in full.
class CreditsPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/CreditsPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<CreditsPanel>& type);

    /// From the top, each time.
    void panelWillMoveIn() override;
    void backButtonWasPressed();

private:
    engine::Ref<engine::ScrollView> scroller;
};
