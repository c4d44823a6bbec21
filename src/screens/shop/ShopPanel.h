#pragma once

#include "screens/panels/PanelScreen.h"

/// The shop.
// TODO: the screen itself and its template; so far other screens only know the way here.
class ShopPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/ShopPanel";
    static constexpr std::array<std::string_view, 2> panelGroup{resourcePath, "UI/BottomEdgeNavigation"};
};
