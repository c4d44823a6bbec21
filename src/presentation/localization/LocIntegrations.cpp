/*
 * Finds the text key behind what an object shows. A key held by a text container is answered
 * directly; otherwise the shown text is looked up in a reverse table of the current language,
 * first as an exact text and then against patterns made from texts with placeholders. The table is
 * built on the first lookup and again when the language has changed.
 */
#include "presentation/localization/LocIntegrations.h"

#include "core/logging/ZDebug.h"
#include "engine/text/Label.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"

namespace {

constexpr std::string_view wildcard = "<1>";

/// A text with placeholders. Any text that has its fixed pieces in order matches, whatever they contain.
struct Pattern {
    // The placeholders are all turned into the same one, so that a single split yields the fixed
    // pieces: "Buy <1> for <2>" gives "Buy " and " for ".
    Pattern(std::string_view source, std::string textKey)
        : pieces(text::split(SimplifiedLocControl::replaceVariables(source, wildcard, wildcard, wildcard),
                             wildcard)),
          key(std::move(textKey)) {}

    bool matches(std::string_view rest) const {
        for (const std::string& piece : pieces) {
            const std::size_t start = rest.find(piece);
            if (start == std::string_view::npos) {
                return false;
            }
            // Dropping everything up to the end of the piece lets the next one match only later in
            // the text. In "Buy 3 for 5", "Buy " leaves "3 for 5", and " for " then leaves "5".
            rest.remove_prefix(start + piece.size());
        }
        return true;
    }

    std::vector<std::string> pieces;
    std::string key;
};

/// The current language's texts, indexed the other way round.
class ReverseLookup {
public:
    std::optional<std::string> keyOf(std::string_view shown) {
        refresh();
        if (const std::string* key = reverseLocLookupTable.find(shown)) {
            return *key;
        }
        for (const Pattern& pattern : dynamics) {
            if (pattern.matches(shown)) {
                return pattern.key;
            }
        }
        ZDebug::Log("CANNOT FIND: {} [{} {}]", shown, dynamics.size(), reverseLocLookupTable.size());
        return std::nullopt;
    }

private:
    void refresh() {
        // An empty table is built again even in the same language, so a lookup made before there
        // were any texts does not stick.
        if (currentLanguage == SimplifiedLocControl::currentLanguageCode() &&
            !reverseLocLookupTable.empty()) {
            return;
        }
        *this = {};
        currentLanguage = SimplifiedLocControl::currentLanguageCode();
        for (const std::string& key : SimplifiedLocControl::instance().allKeys()) {
            const std::string source = SimplifiedLocControl::localString(key);
            if (text::contains(source, wildcard)) {
                dynamics.emplace_back(source, key);
            }
            reverseLocLookupTable.set(source, key);
        }
    }

    OrderedMap<std::string> reverseLocLookupTable;
    std::vector<Pattern> dynamics;
    std::string currentLanguage;
};

} // namespace

std::optional<std::string> LocIntegrations::localizationKeyFromObject(const engine::Object& object) {
    for (const auto* container : object.findAllInChildren<LocalizedTextContainer>()) {
        if (!container->textOverride && !text::isBlank(container->locKey)) {
            return container->locKey;
        }
    }
    const auto* label = object.findInChildren<engine::Label>();
    if (!label) {
        return std::nullopt;
    }
    // The table holds texts in reading order, which `plainText` gives. The label's own text may be
    // shaped for Arabic and would then not be found.
    const auto* container = label->object().get<LocalizedTextContainer>();
    return engine::service<ReverseLookup>().keyOf(container ? container->plainText() : label->text());
}

void LocIntegrations::setTestbotLanguageCode(std::string_view code) {
    LocalizationBooter::setLanguageWithTestbot(code, true);
}
