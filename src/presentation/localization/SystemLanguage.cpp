/*
 * Translates between SystemLanguage values and the names a language goes by. One table holds the
 * names, and two helpers search it: nameOf goes from value to name, languageNamed from name to
 * value, with a pointer to member choosing the column. The functions built on them decide what a
 * missing name turns into: a logged error with a fallback, a plain Unknown, or the input in lower
 * case.
 */
#include "presentation/localization/SystemLanguage.h"

#include "core/logging/ZDebug.h"
#include "core/text/Text.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"
#include "presentation/localization/SimplifiedLocControl.h"

#include <algorithm>

namespace {

using enum SystemLanguage;

/// What a language is called in each place; empty where it has no name.
struct LanguageNames {
    SystemLanguage language;
    /// The game's own. Files and saves go by it, so it stays even where it differs from ISO 639.
    std::string_view code;
    std::string_view locale;
    std::string_view ios;
};

// Both searches stop at the first match, so a language needs a single row and a filled-in name
// must be unique in its column. Names match exactly, case included: "PT-BR" is found among the
// codes, "pt-br" is not.
constexpr LanguageNames languages[] = {
    {Afrikaans, "AF", "af", ""},
    {Arabic, "AR", "ar", "ar"},
    {Basque, "BA", "eu", ""},
    {Belarusian, "BE", "be", ""},
    {Bulgarian, "BG", "bg", ""},
    {Catalan, "CA", "ca", "ca"},
    {Chinese, "ZH", "zh", ""},
    {Czech, "CS", "cs", "cs"},
    {Danish, "DA", "da", "da"},
    {Dutch, "NL", "nl", "nl"},
    {English, "EN", "en", "en"},
    {Estonian, "ET", "et", ""},
    {Faroese, "FA", "fo", ""},
    {Finnish, "FI", "fi", "fi"},
    {French, "FR", "fr", "fr"},
    {German, "DE", "de", "de"},
    {Greek, "EL", "el", "el"},
    {Hebrew, "HE", "he", ""},
    {Hungarian, "HU", "hu", "hu"},
    {Icelandic, "IS", "is", ""},
    {Indonesian, "ID", "id", "id"},
    {Italian, "IT", "it", "it"},
    {Japanese, "JA", "ja", "ja"},
    {Korean, "KO", "ko", "ko"},
    {Latvian, "LA", "lv", ""},
    {Lithuanian, "LT", "lt", ""},
    {Norwegian, "NO", "nb", "nb"},
    {Polish, "PL", "pl", "pl"},
    {Portuguese, "PT-BR", "pt", "pt-BR"},
    {Romanian, "RO", "ro", "ro"},
    {Russian, "RU", "ru", "ru"},
    {SerboCroatian, "SH", "sh", ""},
    {Slovak, "SK", "sk", "sk"},
    {Slovenian, "SL", "sl", ""},
    {Spanish, "ES", "es", "es-MX"},
    {Swedish, "SW", "sv", "sv"},
    {Thai, "TH", "th", "th"},
    {Turkish, "TR", "tr", "tr"},
    {Ukrainian, "UK", "uk", "uk"},
    {Vietnamese, "VI", "vi", "vi"},
    {ChineseSimplified, "ZH-HANS", "", "zh-Hans"},
    {ChineseTraditional, "ZH-HANT", "", "zh-Hant"},
    {Hindi, "", "hi", ""},
    {Unknown, "N", "", ""},
};

std::string_view nameOf(SystemLanguage language, std::string_view LanguageNames::* column) {
    // A language without a row and one with a blank cell give the same empty answer, so callers
    // need one test for both.
    const auto* row = std::ranges::find(languages, language, &LanguageNames::language);
    return row == std::end(languages) ? "" : row->*column;
}

std::optional<SystemLanguage> languageNamed(std::string_view name, std::string_view LanguageNames::* column) {
    const auto* row = std::ranges::find(languages, name, column);
    // An empty name has to be refused, because it would match the first blank cell: among the
    // locales that would be ChineseSimplified.
    return name.empty() || row == std::end(languages) ? std::nullopt : std::optional(row->language);
}

} // namespace

SystemLanguage deviceLanguage() {
    // Searches the locales, so "pt" gives Portuguese and "zh" gives Chinese. ChineseSimplified and
    // ChineseTraditional have no locale and cannot result from this.
    return languageNamed(platform::device().language, &LanguageNames::locale).value_or(Unknown);
}

std::string SimplifiedLocControl::languageCodeForSystemLanguage(SystemLanguage language) {
    const std::string_view code = nameOf(language, &LanguageNames::code);
    // Unknown has "N" as its own code and returns it without an error. Hindi has a blank code, so
    // it logs the error and then gets the same "N".
    if (code.empty()) {
        ZDebug::LogError("SimplifiedLocControl languageCodeForSystemLanguage doesn't support SystemLanguage "
                         "'{}'. A programmer should add support.",
                         engine::enumName(language));
        return "N";
    }
    return std::string(code);
}

SystemLanguage SimplifiedLocControl::systemLanguageForLanguageCode(std::string_view code) {
    // "N" is in the table and yields Unknown quietly; a code that is not there yields Unknown with
    // an error.
    const std::optional<SystemLanguage> language = languageNamed(code, &LanguageNames::code);
    if (!language) {
        ZDebug::LogError("SimplifiedLocControl systemLanguageForLanguageCode doesn't support language code "
                         "'{}'. A programmer should add support.",
                         code);
    }
    return language.value_or(Unknown);
}

std::string SimplifiedLocControl::iosLanguageCodeForSystemLanguage(SystemLanguage language) {
    const std::string_view code = nameOf(language, &LanguageNames::ios);
    // Unknown lands here too, as its iOS name is blank. The fallback is a lower-case "n", unlike
    // the "N" used for the game's codes.
    if (code.empty()) {
        ZDebug::LogError(
            "SimplifiedLocControl iosLanguageCodeForSystemLanguage doesn't support SystemLanguage "
            "'{}'. Check to see if iOS has added support for this language and update this "
            "function or remove the language from the caller code.",
            engine::enumName(language));
        return "n";
    }
    return std::string(code);
}

std::string SimplifiedLocControl::localeCodeForLanguageCode(std::string_view code) {
    const std::optional<SystemLanguage> language = languageNamed(code, &LanguageNames::code);
    // Goes from code to language to locale, so "SW" gives "sv". "ZH-HANS" has a row but no locale,
    // and comes back as "zh-hans".
    const std::string_view locale = language ? nameOf(*language, &LanguageNames::locale) : "";
    return locale.empty() ? text::toLower(code) : std::string(locale);
}
