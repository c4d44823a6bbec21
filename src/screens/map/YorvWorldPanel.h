#pragma once

#include "screens/panels/PanelScreen.h"

/// The world map, the home screen of regular play.
// TODO: the screen itself and its template. So far other screens only know the way here, and the group is
// empty, so that clearing to the map clears the screen and shows nothing.
class YorvWorldPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/WorldSelectPanel";
    static constexpr std::array<std::string_view, 0> panelGroup{};

    /// The first screen after the boot once the first-time tutorial is complete on this device. Before that
    /// it wipes the local progress and posts "GameStart", which starts the tutorial.
    static void showWorldSelect();
    /// Ends any level under way without its results, and goes to the map.
    static void HardClearToMap();
};
