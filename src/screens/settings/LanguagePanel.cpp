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
}

void LanguagePanel::backButtonWasPressed() {
    PanelHelper::hide(resourcePath);
}

void LanguagePanel::choose(SystemLanguage language) {
    SimplifiedLocControl::loadLanguage(language, true);
}
