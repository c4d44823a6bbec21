#include "content/TextRules.h"

#include "core/json/GenericsJSONParser.h"
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Label.h"
#include "engine/text/StyledText.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Utf8.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"

#include <fmt/format.h>

#include <set>

namespace {

using engine::Font;

struct Language {
    /// Such as "EN".
    std::string code;
    std::shared_ptr<Font> font;
};

/// Each language that has a file, with the font that the game gives it.
std::vector<Language> languages() {
    const engine::Object* service = engine::loadTemplate("Templates/Services/Localization");
    const auto* booter = service ? service->get<LocalizationBooter>() : nullptr;
    if (!booter) {
        engine::log::error("Templates/Services/Localization.xml has no LocalizationBooter");
        return {};
    }
    SimplifiedLocControl chooser;
    chooser.fontMap = booter->fonts();
    std::vector<Language> found;
    for (const std::string& path : engine::resources::list("Loc", ".json")) {
        const std::string code = path.substr(path.rfind('/') + 1);
        if (const std::shared_ptr<Font> font = chooser.fontForLanguage(code)) {
            found.push_back({code, font});
        }
    }
    return found;
}

/// The characters that a label shows for `text` in the language: with its line breaks, Arabic joined, and
/// without colour tags.
std::u32string shownCharacters(std::string_view text, std::string_view code) {
    std::string shown = SimplifiedLocControl::standardReplacements(text);
    if (SimplifiedLocControl::codeIsRTL(code)) {
        shown = engine::shapeArabic(shown);
    }
    return engine::StyledText::from(shown, true).characters;
}

/// The characters that none of the font's families has, such as "'é' (U+00E9)"; empty when it has them all.
std::string missingCharacters(const std::u32string& characters, const Font& font) {
    auto& typesetter = engine::service<engine::Typesetter>();
    if (!typesetter.layOut(characters, font, engine::Typesetter::noWrapping, false).lacksGlyph) {
        return "";
    }
    std::set<char32_t> missing;
    for (const char32_t character : characters) {
        const std::u32string_view one(&character, 1);
        if (character != U'\n' &&
            typesetter.layOut(one, font, engine::Typesetter::noWrapping, false).lacksGlyph) {
            missing.insert(character);
        }
    }
    std::vector<std::string> named;
    for (const char32_t character : missing) {
        const std::u32string one(1, character);
        named.push_back(
            fmt::format("'{}' (U+{:04X})", engine::encodeUtf8(one), static_cast<unsigned>(character)));
    }
    return text::join(named, ", ");
}

/// The line of the file on which the key stands, counting from 1.
std::size_t lineOf(const std::string& file, std::string_view key) {
    const std::size_t at = file.find(fmt::format("\"{}\"", key));
    return at == std::string::npos ? 0 : 1 + std::count(file.begin(), file.begin() + at, '\n');
}

/// Whether the file holds a tree of objects, and not a data asset.
bool holdsObjects(std::string_view path) {
    const std::string file = engine::resources::read(fmt::format("{}.xml", path)).value_or("");
    std::string_view source = file;
    while (text::trimStart(source).starts_with("<!--")) {
        const std::size_t end = source.find("-->");
        source = end == std::string_view::npos ? "" : source.substr(end + 3);
    }
    return text::trimStart(source).starts_with("<Object");
}

void checkFixedTexts(const std::vector<Language>& all) {
    for (const char* folder : {"UI", "Widgets", "Templates"}) {
        for (const std::string& path : engine::resources::list(folder, ".xml")) {
            const engine::Object* root = holdsObjects(path) ? engine::loadTemplate(path) : nullptr;
            const auto check = [&](const engine::Object& object) {
                const auto* label = object.get<engine::Label>();
                const auto* container = object.get<LocalizedTextContainer>();
                if (!label || label->text().empty() || (container && !container->locKey.empty())) {
                    return;
                }
                // A label without a container keeps its own font in every language.
                std::vector<Language> shownIn{{"EN", nullptr}};
                if (container && !container->lockFont) {
                    shownIn = all;
                }
                for (const Language& language : shownIn) {
                    const Font& font = language.font ? *language.font : label->shownFont();
                    const bool shaped = container && !container->lockLTR;
                    const std::string missing = missingCharacters(
                        shownCharacters(label->text(), shaped ? language.code : "EN"), font);
                    if (!missing.empty()) {
                        engine::log::error("{}.xml: {} has characters that {} lacks: {}", path, object.path(),
                                           font.path(), missing);
                    }
                }
            };
            if (root) {
                root->visit(check, engine::Search::IncludeInactive);
            }
        }
    }
}

} // namespace

void everyCharacterHasAGlyph() {
    const std::vector<Language> all = languages();
    for (const Language& language : all) {
        const std::string path = fmt::format("Loc/{}.json", language.code);
        const std::string file = engine::resources::read(path).value_or("");
        const JsonValue texts = GenericsJSONParser::JsonDecode(file);
        for (const auto& [key, value] : texts.asObject() ? *texts.asObject() : JsonObject()) {
            const std::string missing =
                missingCharacters(shownCharacters(value.toText(), language.code), *language.font);
            if (!missing.empty()) {
                engine::log::error("{}:{}: '{}' has characters that {} lacks: {}", path, lineOf(file, key),
                                   key, language.font->path(), missing);
            }
        }
    }
    checkFixedTexts(all);
}
