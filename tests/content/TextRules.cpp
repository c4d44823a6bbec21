#include "content/TextRules.h"

#include "content/SourceKeys.h"
#include "core/config/ConfigurationController.h"
#include "core/json/GenericsJSONParser.h"
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Rect.h"
#include "engine/templates/Templates.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Label.h"
#include "engine/text/StyledText.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "screens/panels/PanelMover.h"
#include "services/device/ScreenFit.h"
#include "support/SourceFolder.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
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
                // Languages that share a font and a direction show a fixed text alike.
                std::set<std::pair<const Font*, bool>> seen;
                std::erase_if(shownIn, [&](const Language& language) {
                    return !seen.emplace(language.font.get(), SimplifiedLocControl::codeIsRTL(language.code))
                                .second;
                });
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

namespace {

/// The smallest text that a player can read at 540x960, in pixels.
constexpr float leastPixels = 13;

struct ScreenSize {
    engine::Vec2 pixels;
    /// Whether auto-size is held to `leastPixels` here.
    bool isReference = false;
};

/// The reference, and the narrowest and widest shapes that the game is made for: 9:21 and 3:4.
constexpr ScreenSize screenSizes[] = {{{540, 960}, true}, {{540, 1260}}, {{720, 960}}};

/// Long values for the placeholders, which code fills with counts, prices and times.
std::string sampleFor(std::string_view key, int placeholder) {
    const bool isTime =
        text::contains(key, "time") || text::contains(key, "spin") || text::contains(key, "ends");
    return isTime ? "23h 59m" : placeholder == 1 ? "88,888" : "8,888";
}

std::string sizeText(engine::Vec2 size) {
    return fmt::format("{}x{}", static_cast<int>(size.x), static_cast<int>(size.y));
}

/// Logs each label of the panel whose text is larger than its box, or smaller than a player can read.
void checkLabels(const std::string& path, const engine::Object& panel, engine::Object& part,
                 const ScreenSize& screen, const Language& language) {
    // Objects are named from the panel's root, by the file's name.
    const std::size_t inside = panel.path().size() - panel.name().size();
    const auto check = [&](const engine::Object& object) {
        auto* container = object.get<LocalizedTextContainer>();
        const auto* label = object.get<engine::Label>();
        if (!container || !label || container->textOverride || text::isBlank(container->locKey)) {
            return;
        }
        const std::string key = container->locKey;
        const std::string where = fmt::format("{}.xml: {} in {} at {}", path,
                                              text::replace(object.path().substr(inside), "(Clone)", ""),
                                              language.code, sizeText(screen.pixels));
        const engine::Vec2 box = label->box().size();
        if (label->overflows()) {
            engine::log::error("{}: the text of '{}' takes {} of its box of {}", where, key,
                               sizeText(label->textBounds().size()), sizeText(box));
        }
        // Of the canvas alone, since a panel that pops in is scaled for a moment.
        const float pixelsPerUnit =
            engine::screen::size().y / engine::Canvas::rootOf(object)->object().rect()->size().y;
        if (screen.isReference && label->isAutoSized() &&
            label->size() * pixelsPerUnit < leastPixels - 0.05f) {
            engine::log::error("{}: '{}' shrinks to {:.1f} px, under {} px", where, key,
                               label->size() * pixelsPerUnit, leastPixels);
        }
    };
    // Boxes that fit their text must see it before they are laid out.
    part.visit([](const engine::Object& object) {
        auto* container = object.get<LocalizedTextContainer>();
        if (container && object.get<engine::Label>() && !container->textOverride &&
            !text::isBlank(container->locKey)) {
            const std::string key = container->locKey;
            container->setLocalizationKey(key, sampleFor(key, 1), sampleFor(key, 2), sampleFor(key, 3));
        }
    });
    engine::layOutCanvases();
    part.visit(check);
}

/// The fields of each row of a kind in the configuration, as texts to show: those that are keys.
std::vector<std::string> keysInRows(std::string_view kind, int field) {
    const std::vector<std::string> known = SimplifiedLocControl::instance().allKeys();
    const std::set<std::string> keys(known.begin(), known.end());
    std::set<std::string> found;
    for (const Command& row : ConfigurationController::hackParse(kind)) {
        if (keys.contains(text::toLower(row[field]))) {
            found.insert(row[field]);
        }
    }
    return {found.begin(), found.end()};
}

/// A label that code fills with keys that the configuration names.
struct FilledFromData {
    std::string_view panel;
    std::string_view label;
    std::vector<std::string> (*keys)();
};

/// The tutorial's text boxes, one of which stands for all three.
constexpr FilledFromData filledFromData[] = {
    {"UI/TutorialPanel", "Center/Card/Heading", [] { return keysInRows("defineTutorialItem", 3); }},
    {"UI/TutorialPanel", "Center/Card/Body", [] { return keysInRows("defineTutorialItem", 1); }},
};

/// Checks the labels that code fills from the configuration, shown with each of their keys in turn.
void checkFilledFromData(const std::string& path, engine::Object& panel, const ScreenSize& screen,
                         const Language& language) {
    for (const FilledFromData& filled : filledFromData) {
        engine::Object* label = filled.panel == path ? panel.findChild(filled.label) : nullptr;
        auto* container = label ? label->get<LocalizedTextContainer>() : nullptr;
        if (!container) {
            continue;
        }
        std::vector<engine::Object*> hidden;
        for (engine::Object* each = label; each && each != &panel; each = each->parent()) {
            if (!each->isActiveSelf()) {
                hidden.push_back(each);
                each->setActive(true);
            }
        }
        for (const std::string& key : filled.keys()) {
            container->setLocalizationKey(key);
            checkLabels(path, panel, *label, screen, language);
        }
        for (engine::Object* each : hidden) {
            each->setActive(false);
        }
    }
}

bool showsAKey(const engine::Object& part) {
    bool found = false;
    part.visit(
        [&](const engine::Object& object) {
            const auto* container = object.get<LocalizedTextContainer>();
            found |= container && !text::isBlank(container->locKey);
        },
        engine::Search::IncludeInactive);
    return found;
}

using Names = std::set<std::string, std::less<>>;

/// Adds the words of `value`, as paths, calls and lists of objects write them.
void addNamesOf(std::string_view value, Names& names) {
    std::string spaced(value);
    std::ranges::replace_if(
        spaced, [](char each) { return text::contains("/.:,;() \t\n", std::string_view(&each, 1)); }, ' ');
    for (const std::string& word : text::split(spaced, " ")) {
        if (!word.empty()) {
            names.insert(word);
        }
    }
}

/// The names of objects that something could show: those in the templates' attributes, other than the
/// attributes that name an object itself or one to override, and those in the code's literals.
Names namesThatCanBeShown() {
    Names names;
    for (const std::string& path : engine::resources::list("", ".xml")) {
        const std::string source = engine::resources::read(path + ".xml").value_or("");
        for (std::size_t at = source.find("=\""); at != std::string::npos; at = source.find("=\"", at + 1)) {
            const std::size_t nameStart = source.find_last_of(" \t\n<", at) + 1;
            const std::string_view attribute = std::string_view(source).substr(nameStart, at - nameStart);
            const std::size_t close = source.find('"', at + 2);
            if (attribute != "name" && attribute != "object" && close != std::string::npos) {
                addNamesOf(std::string_view(source).substr(at + 2, close - at - 2), names);
            }
        }
    }
    for (const SourceFile& file : gameSources()) {
        for (std::size_t at = file.text.find('"'); at != std::string::npos;) {
            const std::size_t close = file.text.find('"', at + 1);
            if (close == std::string::npos) {
                break;
            }
            addNamesOf(std::string_view(file.text).substr(at + 1, close - at - 1), names);
            at = file.text.find('"', close + 1);
        }
    }
    return names;
}

/// Runs `check` on the part as it is, and then on each part inside that is hidden but that something could
/// show, shown in its turn. A part that only a template's override hides stays hidden.
void checkEachState(engine::Object& part, const Names& showable,
                    const std::function<void(engine::Object&)>& check) {
    check(part);
    const std::function<void(engine::Object&)> walk = [&](engine::Object& object) {
        for (const std::unique_ptr<engine::Object>& child : object.children()) {
            if (child->isActiveSelf()) {
                walk(*child);
            } else if (showable.contains(child->name()) && showsAKey(*child)) {
                child->setActive(true);
                checkEachState(*child, showable, check);
                child->setActive(false);
            }
        }
    };
    walk(part);
}

} // namespace

void everyLabelFitsItsBox() {
    everyLabelFitsItsBox(sourcePath("content"));
}

void everyLabelFitsItsBox(const std::filesystem::path& folder) {
    std::vector<std::string> panels = engine::resources::list("UI", ".xml");
    std::erase_if(
        panels, [&](const std::string& path) { return !std::filesystem::exists(folder / (path + ".xml")); });
    SimplifiedLocControl& control = SimplifiedLocControl::instance();
    const engine::Object* booter = engine::loadTemplate("Templates/Services/Localization");
    control.fontMap = booter->get<LocalizationBooter>()->fonts();
    control.resetWithLanguageCode("EN", false);

    engine::instantiate(*engine::loadTemplate("Templates/Services/UIFramework"));
    engine::Object& screens = engine::instantiate(*engine::loadTemplate("Templates/Services/Screens"));
    auto* scaler = screens.get<AdjustCanvasScaler>();
    const Names showable = namesThatCanBeShown();
    // A language is loaded once for all the panels, as loading it costs more than making them.
    for (const Language& language : languages()) {
        control.resetWithLanguageCode(language.code, false);
        for (const std::string& path : panels) {
            const engine::Object* original = engine::loadTemplate(path);
            if (!original) {
                continue;
            }
            // The panel's own code fills it for a screen of the game that is not here, so it stays off.
            screens.setActive(false);
            engine::Object& panel = engine::instantiate(*original, &screens);
            if (auto* code = dynamic_cast<engine::Component*>(panel.get<PanelMover::IPanelMethodology>())) {
                code->removeNow();
            }
            screens.setActive(true);
            checkEachState(panel, showable, [&](engine::Object& part) {
                for (const ScreenSize& screen : screenSizes) {
                    engine::screen::setSize(screen.pixels);
                    scaler->adjustCanvasScale();
                    checkLabels(path, panel, part, screen, language);
                }
            });
            for (const ScreenSize& screen : screenSizes) {
                engine::screen::setSize(screen.pixels);
                scaler->adjustCanvasScale();
                checkFilledFromData(path, panel, screen, language);
            }
            panel.destroyNow();
        }
    }
}
