#pragma once

#include "presentation/localization/SystemLanguage.h"
#include "screens/panels/PanelScreen.h"

/// The eight languages of the game, each named in its own script. A choice loads that language at once, so
/// that every screen redraws in it, and keeps it as the player's; the panel stays until it is closed.
class LanguagePanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/LanguagePanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<LanguagePanel>& type);

    void backButtonWasPressed();

    void SetEnglish() { choose(SystemLanguage::English); }
    void SetArabic() { choose(SystemLanguage::Arabic); }
    void SetJapanese() { choose(SystemLanguage::Japanese); }
    void SetFrench() { choose(SystemLanguage::French); }
    void SetItalian() { choose(SystemLanguage::Italian); }
    void SetSpanish() { choose(SystemLanguage::Spanish); }
    void SetGerman() { choose(SystemLanguage::German); }
    /// Brazilian Portuguese.
    void SetPortuguese() { choose(SystemLanguage::Portuguese); }
    /// Any language by its file's code, such as "NL", so that a language's button needs no method of its own.
    void SetLanguage(const std::string& code);

private:
    /// Loads it even when it is the current language, which also saves and reports it again.
    static void choose(SystemLanguage language);
};
