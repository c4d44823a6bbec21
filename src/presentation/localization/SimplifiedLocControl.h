#pragma once

#include "core/collections/OrderedMap.h"
#include "presentation/localization/SystemLanguage.h"

#include <memory>
#include <optional>

class LocalizedTextContainer;

namespace engine {
class Font;
}

/// The texts of the current language by their keys, whose case does not matter.
class SimplifiedLocControl {
public:
    /// Posted after every load, with a `ValueMap` of "languageFont", "languageCode" and "rtl".
    static constexpr std::string_view didChange = "LocalizationDidChange";

    static SimplifiedLocControl& instance();

    /// A choice of the player's is also saved and reported.
    static void loadLanguage(SystemLanguage language, bool setByUser);
    /// The code that was last asked for, even if English had to stand in; empty before the first load.
    static const std::string& currentLanguageCode() { return instance().code; }
    static bool currentLanguageIsRTL() { return codeIsRTL(currentLanguageCode()); }

    /// The key's text, with any `values` in place of "<1>", "<2>" and "<3>". An unknown key answers itself,
    /// and every key answers an empty text before the first load.
    template <class... Values>
    static std::string localString(std::string_view key, const Values&... values) {
        return replaceVariables(instance().localizedStringWithKey(key), values...);
    }
    /// Makes `language` the current one first.
    static std::string localStringInLanguage(std::string_view key, SystemLanguage language);

    /// A placeholder for which no value is given stays as it is.
    template <class... Values>
    static std::string replaceVariables(std::string_view source, const Values&... values) {
        return replaceVariableList(source, {fmt::format("{}", values)...});
    }
    static std::string replaceVariableList(std::string_view source, const std::vector<std::string>& values);

    /// Shows `source` with its placeholders filled, shaped if the label is in Arabic.
    template <class... Values>
    static void updateContainer(LocalizedTextContainer& label, std::string_view source,
                                const Values&... values) {
        show(label, replaceVariables(source, values...));
    }

    static std::string languageCodeForSystemLanguage(SystemLanguage language);
    static SystemLanguage systemLanguageForLanguageCode(std::string_view code);
    static std::string iosLanguageCodeForSystemLanguage(SystemLanguage language);
    /// The locale's code under which the backend knows a language: "pt" for "PT-BR". A code that names no
    /// language is only lowered.
    static std::string localeCodeForLanguageCode(std::string_view code);
    static bool codeIsRTL(std::string_view code) { return code == "AR"; }
    static std::string localResourceFilePath(std::string_view code);

    void resetWithLanguage(SystemLanguage language, bool setByUser, bool fontErrorWanted = true);
    void resetWithLanguageCode(std::string_view newCode, bool setByUser, bool fontErrorWanted = true);
    /// Without `raw`, the English texts are loaded under `newCode`.
    void reset(std::optional<std::string> raw, std::string newCode, bool setByUser, bool fontErrorWanted);
    static std::optional<std::string> rawLanguageFileWithCode(std::string_view code);

    std::string localizedStringWithKey(std::string_view key) const;
    std::vector<std::string> allKeys() const { return loc.keys(); }
    static std::string standardReplacements(std::string_view source);

    /// The font under the code, else the one under "default", else null.
    std::shared_ptr<engine::Font> fontForLanguage(std::string_view languageCode,
                                                  bool errorWanted = true) const;

    OrderedMap<std::shared_ptr<engine::Font>> fontMap;

private:
    static void show(LocalizedTextContainer& label, std::string_view text);
    void readTexts(std::string_view json);
    void reportChoice() const;

    CaseBlindMap<std::string> loc;
    bool locIsReady = false;
    std::string code;
};
