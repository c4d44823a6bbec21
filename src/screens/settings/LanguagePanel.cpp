/*
 * Turns a press on a language button, or a language code, into one call that loads the language.
 * The fixed setters in the header and SetLanguage both end in choose, so every choice is loaded in
 * the same way.
 */
#include "screens/settings/LanguagePanel.h"

#include "presentation/localization/SimplifiedLocControl.h"
#include "screens/panels/PanelHelper.h"

void LanguagePanel::describe(engine::Type<LanguagePanel>& type) {
    type.method("backButtonWasPressed", &LanguagePanel::backButtonWasPressed);
    type.method("SetEnglish", &LanguagePanel::SetEnglish);
    type.method("SetArabic", &LanguagePanel::SetArabic);
    type.method("SetJapanese", &LanguagePanel::SetJapanese);
    type.method("SetFrench", &LanguagePanel::SetFrench);
    type.method("SetItalian", &LanguagePanel::SetItalian);
    type.method("SetSpanish", &LanguagePanel::SetSpanish);
    type.method("SetGerman", &LanguagePanel::SetGerman);
    type.method("SetPortuguese", &LanguagePanel::SetPortuguese);
    type.method("SetLanguage", &LanguagePanel::SetLanguage);
}

void LanguagePanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath);
}

// The code is first looked up as a SystemLanguage, and only a known one goes on to choose. Closing
// the panel is left to backButtonWasPressed.
void LanguagePanel::SetLanguage(const std::string& code) {
    // An unknown code has been logged as an error; the language stays as it is.
    if (const SystemLanguage language = SimplifiedLocControl::systemLanguageForLanguageCode(code);
        language != SystemLanguage::Unknown) {
        choose(language);
    }
}

void LanguagePanel::choose(SystemLanguage language) {
    SimplifiedLocControl::loadLanguage(language, true);
}
