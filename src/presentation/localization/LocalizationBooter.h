#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/collections/OrderedMap.h"
#include "engine/text/Font.h"
#include "presentation/localization/SystemLanguage.h"

/// The boot step that names the fonts and loads the first language: the saved one, else the device's if the
/// game offers it, else English. It must come after the game state's.
class LocalizationBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<LocalizationBooter>& type);

    void bootstrap(engine::Action completion) override;
    /// An empty `overrideCode` stands for the saved language.
    void bootstrap(std::string_view overrideCode, bool save, const engine::Action& completion);

    /// An empty `code` stands for the device's language if it is offered, and else for English.
    void setLanguageWithCode(std::string_view code, bool save) const;
    /// Here an empty `code` stands for the device's language, offered or not.
    static void setLanguageWithTestbot(std::string_view code, bool save);

    static SystemLanguage getSystemLanguage();
    /// The font of each language code that has one of its own, and under "default" that of every other.
    OrderedMap<std::shared_ptr<engine::Font>> fonts() const;
    /// The device's language if it is offered, else the first that is.
    SystemLanguage getSupportedSystemLanguage() const;

private:
    bool supports(SystemLanguage language) const;

    std::shared_ptr<engine::Font> defaultFont;
    std::shared_ptr<engine::Font> arabicFont;
    std::shared_ptr<engine::Font> japaneseFont;
    std::vector<SystemLanguage> supportedLangCodes;
};
