#include "content/TextRules.h"

#include "content/SourceKeys.h"
#include "core/config/ConfigurationController.h"
#include "core/json/GenericsJSONParser.h"
#include "core/text/MathfExtensions.h"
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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "screens/panels/PanelMover.h"
#include "services/device/ScreenFit.h"
#include "state/time/TimeController.h"
#include "support/SourceFolder.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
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

/// The longest time that the game writes for a span left, in the language chosen.
std::string longestTimeLeft() {
    std::string longest;
    for (const int minutes : {59, 23 * 60 + 59, 2 * 24 * 60 + 23 * 60 + 59}) {
        const std::string shown =
            TimeController::getTimeUntilTimespanEndsString(platform::TimeSpan::fromSeconds(minutes * 60.0));
        if (engine::decodeUtf8(shown).size() > engine::decodeUtf8(longest).size()) {
            longest = shown;
        }
    }
    return longest;
}

/// Long values for the placeholders, which code fills with counts, prices and times.
std::string sampleFor(std::string_view key, int placeholder) {
    const bool isTime = text::contains(key, "time") || text::contains(key, "spin") ||
                        text::contains(key, "ends") || text::contains(key, "expire");
    return isTime ? longestTimeLeft() : placeholder == 1 ? "88,888" : "8,888";
}

std::string sizeText(engine::Vec2 size) {
    return fmt::format("{}x{}", static_cast<int>(size.x), static_cast<int>(size.y));
}

/// Something that a panel draws where it can be seen: the lines of a text, or where a picture lies, in world
/// space and in the order in which they are drawn.
struct Drawn {
    const engine::Object* object = nullptr;
    engine::Box bounds;
    bool isText = false;
};

/// Whether anything of the object can be seen: a fading group round it or its own colour can take it away.
bool isSeen(const engine::Object& object, const engine::Graphic& graphic) {
    if (!graphic.isEnabled() || graphic.alpha() < 0.02f) {
        return false;
    }
    for (const engine::Object* each = &object; each; each = each->parent()) {
        const auto* group = each->get<engine::CanvasGroup>();
        if (group && group->isEnabled() && group->alpha() < 0.02f) {
            return false;
        }
    }
    return true;
}

/// What of `bounds` is left inside the masks round the object, which hide the rest.
engine::Box unmasked(const engine::Object& object, engine::Box bounds) {
    for (const engine::Object* each = object.parent(); each; each = each->parent()) {
        if (each->get<engine::Mask>() && each->rect()) {
            bounds = bounds.intersection(each->rect()->worldBounds());
        }
    }
    return bounds;
}

/// What the panel draws that can be seen. A glow or a shadow is light, and hides nothing.
std::vector<Drawn> drawnIn(const engine::Object& panel) {
    std::vector<Drawn> drawn;
    panel.visit([&](const engine::Object& object) {
        const auto* label = object.get<engine::Label>();
        const auto* image = object.get<engine::Image>();
        if (label && !text::isBlank(label->text()) && isSeen(object, *label)) {
            engine::Box lines = label->textBounds();
            if (label->outline()) {
                const engine::Vec2 border(label->outline()->width * label->size());
                lines = {lines.min - border, lines.max + border};
            }
            lines = object.localToWorld().bounds(lines);
            drawn.push_back({&object, unmasked(object, lines), true});
        } else if (image && !image->art().path().empty() &&
                   !image->art().path().starts_with("Art/Effects/") && isSeen(object, *image)) {
            const engine::Box art = image->artBox().intersection(image->box());
            drawn.push_back({&object, unmasked(object, object.localToWorld().bounds(art))});
        }
    });
    // A turned box is larger than what it holds, and so not a fair measure.
    std::erase_if(drawn, [](const Drawn& each) {
        return each.bounds.isEmpty() || std::abs(each.object->localToWorld().x.y) > 0.01f;
    });
    return drawn;
}

/// How far up the tree a text's neighbours are looked for.
constexpr int neighbourhood = 3;
/// The least room between two texts on one line, and between a text and the edge of the screen, in canvas
/// units: letters reach a little beyond the room that they take.
constexpr float textGap = 10;
constexpr float screenMargin = 6;

bool isInside(const engine::Box& inner, const engine::Box& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

bool isWithin(const engine::Object& object, const engine::Object& outer) {
    for (const engine::Object* each = &object; each; each = each->parent()) {
        if (each == &outer) {
            return true;
        }
    }
    return false;
}

/// Logs each text of `part` that runs into a text beside it, that a picture drawn later covers, that runs
/// past the edge of the nearest picture round it (the face of its button, its pill), or that leaves the
/// screen. Its neighbours lie in `scope`, and with `nearOnly` near it in the tree too.
void checkNeighbours(const std::string& path, const engine::Object& panel, const engine::Object& part,
                     const engine::Object& scope, bool nearOnly, const ScreenSize& screen,
                     const Language& language) {
    const std::vector<Drawn> drawn = drawnIn(panel);
    const engine::Object& canvas = engine::Canvas::rootOf(panel)->object();
    const engine::Box seen = canvas.rect()->worldBounds();
    // World units to canvas units, and what rounding is forgiven.
    const float units = canvas.rect()->size().y / seen.size().y;
    const float slack = 2 / units;
    const std::size_t inside = panel.path().size() - panel.name().size();
    const auto nameOf = [&](const engine::Object& object) {
        return text::replace(object.path().substr(inside), "(Clone)", "");
    };
    const auto widthOf = [&](const engine::Box& box) {
        return static_cast<int>(std::lround(box.size().x * units));
    };
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& text = drawn[index];
        if (!text.isText || !isWithin(*text.object, part)) {
            continue;
        }
        const std::string where = fmt::format("{}.xml: {} in {} at {}", path, nameOf(*text.object),
                                              language.code, sizeText(screen.pixels));
        // A part that waits off the screen to slide in is wholly outside it.
        if (text.bounds.overlaps(seen) && !isInside(text.bounds, seen, -screenMargin / units)) {
            engine::log::error("{}: its text leaves the screen", where);
        }
        // Its neighbours are what lies near it in the tree, since parts that code shows in turn lie further
        // apart, unless code is known to show them together; and those of a part shown in its turn lie in
        // it, since what it stands for may be hidden then.
        const engine::Object* near = text.object;
        for (int level = 0; (level < neighbourhood || !nearOnly) && near->parent() && near != &panel;
             ++level) {
            near = near->parent();
        }
        const engine::Object* backing = nullptr;
        for (const engine::Object* each = text.object->parent(); each && !backing; each = each->parent()) {
            backing = std::ranges::any_of(drawn, [&](const Drawn& one) { return one.object == each; })
                          ? each
                          : nullptr;
        }
        for (std::size_t other = 0; other < drawn.size(); ++other) {
            const Drawn& neighbour = drawn[other];
            // Two texts side by side need a gap to read as two.
            const engine::Vec2 gap(neighbour.isText ? textGap / units : 0, 0);
            const engine::Box shared =
                engine::Box{text.bounds.min - gap, text.bounds.max + gap}.intersection(neighbour.bounds);
            if (other == index || shared.size().x <= slack || shared.size().y <= slack ||
                isWithin(*neighbour.object, *text.object) || !isWithin(*neighbour.object, *near) ||
                !isWithin(*neighbour.object, scope)) {
                continue;
            }
            if (neighbour.isText) {
                // Each pair once.
                if (other > index || !isWithin(*neighbour.object, part)) {
                    engine::log::error("{}: its text runs {} into the text of {}", where, widthOf(shared),
                                       nameOf(*neighbour.object));
                }
            } else if (other > index) {
                engine::log::error("{}: {} covers {} of its text", where, nameOf(*neighbour.object),
                                   widthOf(shared));
            } else if (neighbour.object == backing && !isInside(text.bounds, neighbour.bounds, slack)) {
                engine::log::error("{}: its text runs past the edge of {}", where, nameOf(*neighbour.object));
            }
        }
    }
}

/// Logs each label of the panel whose text is larger than its box, or smaller than a player can read: those
/// of `part` that show a key, or `part` alone when `filled` says that code has filled it.
void checkLabels(const std::string& path, const engine::Object& panel, engine::Object& part,
                 const engine::Object& scope, const ScreenSize& screen, const Language& language,
                 bool filled = false) {
    // Objects are named from the panel's root, by the file's name.
    const std::size_t inside = panel.path().size() - panel.name().size();
    const auto check = [&](const engine::Object& object) {
        auto* container = object.get<LocalizedTextContainer>();
        const auto* label = object.get<engine::Label>();
        const bool showsKey = container && !container->textOverride && !text::isBlank(container->locKey);
        if (!container || !label || !(showsKey || (filled && &object == &part))) {
            return;
        }
        const std::string shown =
            showsKey ? fmt::format("'{}'", container->locKey) : fmt::format("\"{}\"", label->text());
        const std::string where = fmt::format("{}.xml: {} in {} at {}", path,
                                              text::replace(object.path().substr(inside), "(Clone)", ""),
                                              language.code, sizeText(screen.pixels));
        const engine::Vec2 box = label->box().size();
        if (label->overflows()) {
            engine::log::error("{}: the text of {} takes {} of its box of {}", where, shown,
                               sizeText(label->textBounds().size()), sizeText(box));
        }
        // Of the canvas alone, since a panel that pops in is scaled for a moment.
        const float pixelsPerUnit =
            engine::screen::size().y / engine::Canvas::rootOf(object)->object().rect()->size().y;
        if (screen.isReference && label->isAutoSized() &&
            label->size() * pixelsPerUnit < leastPixels - 0.05f) {
            engine::log::error("{}: {} shrinks to {:.1f} px, under {} px", where, shown,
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
    checkNeighbours(path, panel, part, scope, !filled, screen, language);
}

/// One text that code may give a label: a key and the values of its placeholders, or without a key the text
/// as it stands.
struct Filling {
    std::string key;
    std::vector<std::string> values;
};

/// The fields of each row of a kind in the configuration that are keys, as texts to show, each with the
/// field `value` of its row, if any, as the value of its placeholder.
std::vector<Filling> keysInRows(std::string_view kind, int field, int value = -1) {
    const std::vector<std::string> known = SimplifiedLocControl::instance().allKeys();
    const std::set<std::string> keys(known.begin(), known.end());
    std::map<std::string, std::string> found;
    for (const Command& row : ConfigurationController::hackParse(kind)) {
        if (!keys.contains(text::toLower(row[field]))) {
            continue;
        }
        // Of the values that one key takes, the longest.
        std::string& longest = found[row[field]];
        if (value >= 0 && row[value].size() > longest.size()) {
            longest = row[value];
        }
    }
    std::vector<Filling> fillings;
    fillings.reserve(found.size());
    for (const auto& [key, longest] : found) {
        fillings.push_back({key, longest.empty() ? std::vector<std::string>() : std::vector{longest}});
    }
    return fillings;
}

/// The largest amount of a currency, such as "crystals", that the first win of a level gives, as its chest
/// tag shows it.
std::vector<Filling> largestFirstWin(std::string_view currency) {
    int largest = 0;
    for (const Command& row : ConfigurationController::hackParse("defineLevelItem")) {
        for (const std::string& reward : text::split(row[8], ",")) {
            const std::vector<std::string> parts = text::split(reward, ":");
            if (parts.size() == 2 && text::trim(parts[0]) == currency) {
                largest = std::max(largest, MathfExtensions::parseInt(text::trim(parts[1]), 0));
            }
        }
    }
    return {{"", {fmt::format("+{}", largest)}}};
}

/// A label that code fills, with what it can show at its longest. Code may show other parts with it, and hide
/// those that they stand in the place of: each a list, such as "A/B, C".
struct FilledByCode {
    std::string_view panel;
    std::string_view label;
    std::vector<Filling> (*fillings)();
    std::string_view shownWith = "";
    std::string_view hiddenWith = "";
};

/// What the results of a first win show: the chest, its three tags and the pickups of the run. The tags are
/// filled in turn, so that the last check sees all three at their longest.
constexpr std::string_view firstWin = "Results/Container/Dialog/Card/Haul/Chest, "
                                      "Results/Container/Dialog/Card/Haul/Pickups/Crystals, "
                                      "Results/Container/Dialog/Card/Haul/Pickups/Stars, "
                                      "Results/Container/Dialog/Card/Haul/Pickups/Tickets, "
                                      "Results/Container/Dialog/Card/Earned/Crystals, "
                                      "Results/Container/Dialog/Card/Earned/Stars, "
                                      "Results/Container/Dialog/Card/Earned/Tickets";

/// The tutorial's text boxes (one of which stands for all three), the countdowns of the daily level, the tags
/// of a first win's chest, the achievements that are ready to claim, and an empty place in the team.
constexpr FilledByCode filledByCode[] = {
    {"UI/TutorialPanel", "Center/Card/Heading", [] { return keysInRows("defineTutorialItem", 3); }},
    {"UI/TutorialPanel", "Center/Card/Body", [] { return keysInRows("defineTutorialItem", 1); }},
    {"UI/EventsPanel", "Page/Card/World/Timer/Caption",
     [] { return std::vector<Filling>{{"daily_expire", {longestTimeLeft()}}}; }},
    {"UI/DailyMissionsPanel", "Container/Card/Timer/Text",
     [] { return std::vector<Filling>{{"daily_expire", {longestTimeLeft()}}}; }},
    {"Templates/Views/GameEnd", "Results/Container/Dialog/Card/Earned/Crystals/Caption",
     [] { return largestFirstWin("crystals"); }, firstWin},
    {"Templates/Views/GameEnd", "Results/Container/Dialog/Card/Earned/Stars/Caption",
     [] { return largestFirstWin("stars"); }, firstWin},
    {"Templates/Views/GameEnd", "Results/Container/Dialog/Card/Earned/Tickets/Caption",
     [] { return largestFirstWin("tickets"); }, firstWin},
    {"UI/AchievementsPanel", "List/Content/Row/Info/Title", [] { return keysInRows("defineAchievement", 1); },
     "List/Content/Row/Claim", "List/Content/Row/Info/Progress"},
    {"UI/AchievementsPanel", "List/Content/Row/Info/Description",
     [] { return keysInRows("defineAchievement", 3, 7); }, "List/Content/Row/Claim",
     "List/Content/Row/Info/Progress"},
    {"UI/ObjectivesPanelDemo", "Page/Card/Team/Member1/Name",
     [] { return std::vector<Filling>{{"character_empty", {}}}; }, "Page/Card/Team/Member1/Choose",
     "Page/Card/Team/Member1/Backing/Figure, Page/Card/Team/Member1/Backing/Ability, "
     "Page/Card/Team/Member1/Swap, Page/Card/Team/Member1/Details, Page/Card/Team/Member1/Lives"},
};

/// Shows the object and each part round it that is hidden, and hides them again when it goes.
class ShownForAWhile {
public:
    explicit ShownForAWhile(engine::Object* object, const engine::Object& panel) {
        for (engine::Object* each = object; each && each != &panel; each = each->parent()) {
            if (!each->isActiveSelf()) {
                hidden.push_back(each);
                each->setActive(true);
            }
        }
    }
    ShownForAWhile(const ShownForAWhile&) = delete;
    ShownForAWhile& operator=(const ShownForAWhile&) = delete;
    ~ShownForAWhile() {
        for (engine::Object* each : hidden) {
            each->setActive(false);
        }
    }

    /// The outermost part that it has shown, or null.
    const engine::Object* outermost() const { return hidden.empty() ? nullptr : hidden.back(); }

private:
    std::vector<engine::Object*> hidden;
};

/// Checks the labels that code fills, shown with each of their texts in turn.
void checkFilledByCode(const std::string& path, engine::Object& panel, const ScreenSize& screen,
                       const Language& language) {
    for (const FilledByCode& filled : filledByCode) {
        engine::Object* label = filled.panel == path ? panel.findChild(filled.label) : nullptr;
        auto* container = label ? label->get<LocalizedTextContainer>() : nullptr;
        if (!container) {
            if (filled.panel == path) {
                engine::log::error("{}.xml has no label {} with a LocalizedTextContainer", path,
                                   filled.label);
            }
            continue;
        }
        const ShownForAWhile shown(label, panel);
        std::vector<std::unique_ptr<ShownForAWhile>> alongside;
        for (const std::string& other : text::split(filled.shownWith, ",")) {
            if (!text::isBlank(other)) {
                alongside.push_back(
                    std::make_unique<ShownForAWhile>(panel.findChild(std::string(text::trim(other))), panel));
            }
        }
        std::vector<engine::Object*> standIns;
        for (const std::string& other : text::split(filled.hiddenWith, ",")) {
            engine::Object* standIn = text::isBlank(other) ? nullptr : panel.findChild(text::trim(other));
            if (standIn && standIn->isActiveSelf()) {
                standIns.push_back(standIn);
                standIn->setActive(false);
            }
        }
        const engine::Object& scope = shown.outermost() ? *shown.outermost() : panel;
        for (const Filling& filling : filled.fillings()) {
            if (filling.key.empty()) {
                container->showText(filling.values.empty() ? "" : filling.values.front());
            } else {
                const auto value = [&](std::size_t index) {
                    return index < filling.values.size() ? filling.values[index] : sampleFor(filling.key, 1);
                };
                container->setLocalizationKey(filling.key, value(0), value(1), value(2));
            }
            checkLabels(path, panel, *label, scope, screen, language, true);
        }
        for (engine::Object* standIn : standIns) {
            standIn->setActive(true);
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

/// Parts of a panel of which code shows one at a time, in a list such as "A/B, C".
struct Alternatives {
    std::string_view panel;
    std::string_view parts;
};

/// The restart of a lost run and the double of a won one; the claim of an achievement and its progress.
constexpr Alternatives alternatives[] = {
    {"Templates/Views/GameEnd",
     "Results/Container/Dialog/Actions/Double, Results/Container/Dialog/Actions/Restart"},
    {"UI/AchievementsPanel", "List/Content/Row/Claim, List/Content/Row/Info/Progress"},
};

using Rivals = std::map<const engine::Object*, std::vector<engine::Object*>>;

/// For each part of the panel that has alternatives, the others.
Rivals rivalsIn(const std::string& path, const engine::Object& panel) {
    Rivals rivals;
    for (const Alternatives& each : alternatives) {
        std::vector<engine::Object*> parts;
        for (const std::string& name : text::split(each.parts, ",")) {
            engine::Object* part = each.panel == path ? panel.findChild(text::trim(name)) : nullptr;
            if (part) {
                parts.push_back(part);
            } else if (each.panel == path) {
                engine::log::error("{}.xml has no part {}", path, text::trim(name));
            }
        }
        for (engine::Object* part : parts) {
            std::ranges::copy_if(parts, std::back_inserter(rivals[part]),
                                 [part](const engine::Object* other) { return other != part; });
        }
    }
    return rivals;
}

/// Runs `check` on the part as it is, and then on each part inside that is hidden but that something could
/// show, shown in its turn, and its alternatives hidden then. A part that only a template's override hides
/// stays hidden.
void checkEachState(engine::Object& part, const Names& showable, const Rivals& rivals,
                    const std::function<void(engine::Object&)>& check) {
    check(part);
    const std::function<void(engine::Object&)> walk = [&](engine::Object& object) {
        for (const std::unique_ptr<engine::Object>& child : object.children()) {
            if (child->isActiveSelf()) {
                walk(*child);
            } else if (showable.contains(child->name()) && showsAKey(*child)) {
                std::vector<engine::Object*> hidden;
                if (const auto found = rivals.find(child.get()); found != rivals.end()) {
                    std::ranges::copy_if(found->second, std::back_inserter(hidden),
                                         &engine::Object::isActiveSelf);
                }
                for (engine::Object* rival : hidden) {
                    rival->setActive(false);
                }
                child->setActive(true);
                checkEachState(*child, showable, rivals, check);
                child->setActive(false);
                for (engine::Object* rival : hidden) {
                    rival->setActive(true);
                }
            }
        }
    };
    walk(part);
}

/// The views, which the screens' canvas holds from the start, beside its panels.
constexpr std::string_view viewsFolder = "Templates/Views";

engine::Object* makePanel(engine::Object& screens, const std::string& path) {
    const engine::Object* original = engine::loadTemplate(path);
    if (!original) {
        return nullptr;
    }
    // The panel's own code fills it for a screen of the game that is not here, so it stays off.
    screens.setActive(false);
    engine::Object& panel = engine::instantiate(*original, &screens);
    if (auto* code = dynamic_cast<engine::Component*>(panel.get<PanelMover::IPanelMethodology>())) {
        code->removeNow();
    }
    screens.setActive(true);
    return &panel;
}

/// The screens' own copy of the view, shown as it is once it has faded in.
engine::Object* viewIn(engine::Object& screens, const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    engine::Object* view = nullptr;
    screens.visit(
        [&](engine::Object& object) {
            if (!view && object.name() == name && object.parent() && object.parent()->parent() == &screens) {
                view = &object;
            }
        },
        engine::Search::IncludeInactive);
    if (!view) {
        return nullptr;
    }
    view->setActive(true);
    view->visit(
        [](engine::Object& object) {
            if (auto* group = object.get<engine::CanvasGroup>()) {
                group->setAlpha(1);
            }
        },
        engine::Search::IncludeInactive);
    return view;
}

} // namespace

void everyLabelFitsItsBox() {
    everyLabelFitsItsBox(sourcePath("content"));
}

void everyLabelFitsItsBox(const std::filesystem::path& folder) {
    std::vector<std::string> panels = engine::resources::list("UI", ".xml");
    std::ranges::copy(engine::resources::list(viewsFolder, ".xml"), std::back_inserter(panels));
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
            engine::Object* panel =
                path.starts_with(viewsFolder) ? viewIn(screens, path) : makePanel(screens, path);
            if (!panel) {
                continue;
            }
            checkEachState(*panel, showable, rivalsIn(path, *panel), [&](engine::Object& part) {
                for (const ScreenSize& screen : screenSizes) {
                    engine::screen::setSize(screen.pixels);
                    scaler->adjustCanvasScale();
                    checkLabels(path, *panel, part, part, screen, language);
                }
            });
            for (const ScreenSize& screen : screenSizes) {
                engine::screen::setSize(screen.pixels);
                scaler->adjustCanvasScale();
                checkFilledByCode(path, *panel, screen, language);
            }
            if (!path.starts_with(viewsFolder)) {
                panel->destroyNow();
            }
        }
    }
}
