#pragma once

#include "screens/panels/PanelScreen.h"

/// A confirmation whose two buttons both lead to the hub. No screen opens it at present.
class AreYouSurePopUp : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/AreYouSurePopUpPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<AreYouSurePopUp>& type);

    void backButtonWasPressed() { hubButtonWasPressed(); }
    void hubButtonWasPressed();
};
