/*
 * Picks the language to load and hands it to `SimplifiedLocControl`. Booting takes an override
 * code or else the saved one; when both are empty, the device's language decides. `load` does the
 * work for booting and for the test driver alike, and saves into the entry that the next boot
 * reads.
 */
#include "presentation/localization/LocalizationBooter.h"

#include "presentation/localization/SimplifiedLocControl.h"
#include "state/store/GameStateController.h"

namespace {

void load(std::string_view code, SystemLanguage otherwise, bool save) {
    if (code.empty()) {
        SimplifiedLocControl::loadLanguage(otherwise, false);
    } else {
        SimplifiedLocControl::instance().resetWithLanguageCode(code, false);
    }
    // What is saved is the code in force after loading, so a request with an empty `code` still
    // records the language that was picked. This has to follow the load.
    if (save) {
        GameStateController::setPlayerStringForKey("languageCode",
                                                   SimplifiedLocControl::currentLanguageCode());
    }
}

} // namespace

void LocalizationBooter::describe(engine::Type<LocalizationBooter>& type) {
    type.base<BootableBehaviour>();
    type.field("defaultFont", &LocalizationBooter::defaultFont);
    type.field("arabicFont", &LocalizationBooter::arabicFont);
    type.field("japaneseFont", &LocalizationBooter::japaneseFont);
    type.field("supportedLangCodes", &LocalizationBooter::supportedLangCodes);
    type.method("loadLanguage", [](LocalizationBooter&, SystemLanguage language) {
        SimplifiedLocControl::loadLanguage(language, true);
    });
}

void LocalizationBooter::bootstrap(engine::Action completion) {
    bootstrap("", true, completion);
}

void LocalizationBooter::bootstrap(std::string_view overrideCode, bool save,
                                   const engine::Action& completion) {
    // A label asks for its language's font when it hears of a change, so the fonts must be in
    // place before the language is loaded.
    SimplifiedLocControl::instance().fontMap = fonts();
    setLanguageWithCode(overrideCode.empty() ? GameStateController::playerStringForKey("languageCode", "")
                                             : std::string(overrideCode),
                        save);
    if (completion) {
        completion();
    }
}

// With an empty code, English and German offered and a French device, this loads English, where
// `setLanguageWithTestbot` would ask for French.
void LocalizationBooter::setLanguageWithCode(std::string_view code, bool save) const {
    const SystemLanguage language = getSystemLanguage();
    load(code, supports(language) ? language : SystemLanguage::English, save);
}

void LocalizationBooter::setLanguageWithTestbot(std::string_view code, bool save) {
    load(code, getSystemLanguage(), save);
}

OrderedMap<std::shared_ptr<engine::Font>> LocalizationBooter::fonts() const {
    return {{"default", defaultFont}, {"AR", arabicFont}, {"JA", japaneseFont}};
}

SystemLanguage LocalizationBooter::getSystemLanguage() {
    const SystemLanguage language = deviceLanguage();
    // `supportedLangCodes` has to name `ChineseSimplified` to offer Chinese on such a device, as
    // plain `Chinese` never reaches `supports`.
    return language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language;
}

SystemLanguage LocalizationBooter::getSupportedSystemLanguage() const {
    if (const SystemLanguage language = getSystemLanguage(); supports(language)) {
        return language;
    }
    // The fallback is the first of the list and not English: with German and French offered, a
    // Japanese device gets German.
    return supportedLangCodes.empty() ? SystemLanguage::English : supportedLangCodes.front();
}

bool LocalizationBooter::supports(SystemLanguage language) const {
    return std::ranges::count(supportedLangCodes, language) > 0;
}
