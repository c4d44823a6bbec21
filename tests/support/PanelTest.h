#pragma once

#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "screens/panels/PanelHelper.h"
#include "support/ComponentTest.h"

/// For screens: the game's canvas with its panel manager, and the English texts, but no boot.
class PanelTest : public ComponentTest {
protected:
    PanelTest() {
        engine::screen::setSize({540, 960});
        SimplifiedLocControl::instance().fontMap = {
            {"default", engine::loadAsset<engine::Font>("Fonts/Default")}};
        SimplifiedLocControl::loadLanguage(SystemLanguage::English, false);
        spawnTemplate("Templates/Services/UIFramework");
        canvas = spawnTemplate("Templates/Services/Screens");
    }

    /// Long enough for any move to end.
    void settle() { stepSeconds(0.5); }
    bool inputIsBlocked() const { return canvas->findChild("NoInput")->isActive(); }

    static PanelMover& mover(std::string_view path) {
        return *engine::Ref<PanelMover>(PanelHelper::instance()->panelWithResourcePath(path));
    }

    /// The screen component of a panel that has been shown.
    template <class Screen>
    static Screen& screen() {
        return *engine::Ref<Screen>(mover(Screen::resourcePath).object().template get<Screen>());
    }

    engine::Ref<engine::Object> canvas;
};
