/*
 * Loads the texts of one language at a time and announces the change. The loading methods all lead
 * to reset(), which reads the JSON file, stores the code, posts didChange and, for a player's own
 * choice, passes it to the backend, the saved state and analytics. Lookups read the table that
 * reset() filled. The static methods share one instance, so a load through them changes the
 * language for all who use it.
 */
#include "presentation/localization/SimplifiedLocControl.h"

#include "backend/PlayFabController.h"
#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/resources/Resources.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/store/GameStateController.h"

namespace {

/// Out of reach, the choice waits in the backend's queue and is told once a player is logged in.
void tellBackend(SystemLanguage language) {
    if (!PlayFabController::instance()) {
        return;
    }
    // This may run much later from the queue, so the language is captured by value and the
    // controller is looked up again.
    const auto send = [language] {
        if (const auto backend = PlayFabController::instance()) {
            backend->SetUserLanguage(language, {});
        }
    };
    if (PlayFabController::PlayfabIsVeryReady()) {
        send();
    } else {
        PlayFabController::AddToPlayfabSchedule({.action = send, .kind = "SetUserLanguage"});
    }
}

} // namespace

SimplifiedLocControl& SimplifiedLocControl::instance() {
    return engine::service<SimplifiedLocControl>();
}

void SimplifiedLocControl::loadLanguage(SystemLanguage language, bool setByUser) {
    instance().resetWithLanguage(language, setByUser);
}

void SimplifiedLocControl::resetWithLanguage(SystemLanguage language, bool setByUser, bool fontErrorWanted) {
    resetWithLanguageCode(languageCodeForSystemLanguage(language), setByUser, fontErrorWanted);
}

void SimplifiedLocControl::resetWithLanguageCode(std::string_view newCode, bool setByUser,
                                                 bool fontErrorWanted) {
    reset(rawLanguageFileWithCode(newCode), std::string(newCode), setByUser, fontErrorWanted);
}

void SimplifiedLocControl::reset(std::optional<std::string> raw, std::string newCode, bool setByUser,
                                 bool fontErrorWanted) {
    if (!raw) {
        ZDebug::Log("CANNOT FIND LANGUAGE FOR CODE: {} Falling back to EN", newCode);
        // Only the texts fall back. newCode is left alone, so the font, the direction and a saved
        // choice still follow the language that was asked for.
        raw = rawLanguageFileWithCode("EN");
    }
    // The texts, the flag and the code must be in place before the notification, because observers
    // such as the localizers ask for the current language when called. reportChoice() reads the
    // stored code as well.
    readTexts(raw.value_or(""));
    locIsReady = true;
    code = std::move(newCode);

    const engine::ValueMap payload{{"languageFont", fontForLanguage(code, fontErrorWanted)},
                                   {"languageCode", code},
                                   {"rtl", codeIsRTL(code)}};
    NotificationServer::postNotification(didChange, payload);
    if (setByUser) {
        reportChoice();
    }
}

void SimplifiedLocControl::readTexts(std::string_view json) {
    // Cleared before parsing, so that no text of the former language lingers. If the file is not
    // an object the table stays empty, and lookups answer with their keys.
    loc.clear();
    const JsonValue file = GenericsJSONParser::JsonDecode(json);
    if (!file.asObject()) {
        ZDebug::LogError("[SimplifiedLocControl] The language file is not a JSON object");
        return;
    }
    for (const auto& [key, value] : *file.asObject()) {
        // Line breaks are converted once on loading, so lookups return the text ready for use.
        loc.set(key, standardReplacements(value.toText()));
    }
}

void SimplifiedLocControl::reportChoice() const {
    tellBackend(systemLanguageForLanguageCode(code));
    GameStateController::setPlayerStringForKey("languageCode", code);
    MirelayAnalyticsController::logEventLanguageUpdated(code);
}

std::string SimplifiedLocControl::localResourceFilePath(std::string_view code) {
    return fmt::format("Loc/{}.json", code);
}

std::optional<std::string> SimplifiedLocControl::rawLanguageFileWithCode(std::string_view code) {
    return engine::resources::read(localResourceFilePath(code));
}

std::string SimplifiedLocControl::localizedStringWithKey(std::string_view key) const {
    if (!locIsReady) {
        return {};
    }
    if (const std::string* found = loc.find(key)) {
        return *found;
    }
    ZDebug::LogRed("ERROR: Cannot find Loc Key: {}", key);
    return std::string(key);
}

std::string SimplifiedLocControl::localStringInLanguage(std::string_view key, SystemLanguage language) {
    // Matching codes spare a file read and a notification. Otherwise the language stays switched
    // after the call; the first false keeps it from being saved as the player's choice, the second
    // silences the missing-font error.
    if (languageCodeForSystemLanguage(language) != currentLanguageCode()) {
        instance().resetWithLanguage(language, false, false);
    }
    return localString(key);
}

std::string SimplifiedLocControl::standardReplacements(std::string_view source) {
    return text::replace(source, "<br>", "\n");
}

std::string SimplifiedLocControl::replaceVariableList(std::string_view source,
                                                      const std::vector<std::string>& values) {
    std::string result(source);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Placeholders count from 1 and values from 0, so "<1> of <2>" with "3" and "10" becomes
        // "3 of 10". The closing bracket keeps "<1>" from matching within "<10>".
        result = text::replace(result, fmt::format("<{}>", index + 1), values[index]);
    }
    return result;
}

void SimplifiedLocControl::show(LocalizedTextContainer& label, std::string_view text) {
    label.showText(text);
}

std::shared_ptr<engine::Font> SimplifiedLocControl::fontForLanguage(std::string_view languageCode,
                                                                    bool errorWanted) const {
    auto font = fontMap.valueOr(languageCode, nullptr);
    // A null font stored under the code counts as missing, so "default" is tried for it too.
    font = font ? font : fontMap.valueOr("default", nullptr);
    if (!font && errorWanted) {
        ZDebug::LogError(
            "[SimplifiedLocControl] fontForLanguage failed to find a font for either '{}' or 'default'",
            languageCode);
    }
    return font;
}
