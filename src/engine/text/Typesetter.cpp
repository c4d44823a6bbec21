#include "engine/text/Typesetter.h"

#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <fribidi.h>
#include <pango/pangocairo.h>

#include <set>

namespace engine {
namespace {

/// Everything is laid out at this one size, unhinted, and scaled.
constexpr int unitsPerEm = 64 * PANGO_SCALE;
constexpr float widestLine = 16384;

constexpr char32_t leftToRightOverride = 0x202D;
constexpr char32_t rightToLeftOverride = 0x202E;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Description = Owned<PangoFontDescription, pango_font_description_free>;

float toEms(int units) {
    return static_cast<float>(units) / unitsPerEm;
}

bool isJoinedArabicForm(char32_t code) {
    return (code >= 0xFB50 && code <= 0xFBFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

/// A text as Pango gets it, with the way back from its bytes to the characters it was made from.
struct MarkedText {
    MarkedText(std::u32string_view characters, bool rightToLeft) {
        // Joined forms come from the Arabic shaper, which has put the text in page order already.
        const bool keepsOrder = rightToLeft || std::ranges::any_of(characters, isJoinedArabicForm);
        for (int index = 0; index < std::ssize(characters); ++index) {
            if (keepsOrder && (index == 0 || characters[index - 1] == U'\n')) {
                append(rightToLeft ? rightToLeftOverride : leftToRightOverride, index);
            }
            FriBidiChar code = characters[index];
            if (rightToLeft) {
                // Pango mirrors brackets that run leftward, and this undoes it.
                fribidi_get_mirror_char(code, &code);
            }
            append(code, index);
        }
    }

    void append(char32_t code, int character) {
        bytes += encodeUtf8({&code, 1});
        characterAt.resize(bytes.size(), character);
    }

    std::string bytes;
    std::vector<int> characterAt;
};

} // namespace

class Typesetter::Library {
public:
    Library() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        // The desktop's own language must not change how a text looks or breaks.
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    Owned<PangoLayout> begin(const MarkedText& text, const Font& font, bool rightToLeft) {
        pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        Owned<PangoLayout> layout(pango_layout_new(context.get()));
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
        pango_layout_set_attributes(layout.get(), attributes.get());
        pango_layout_set_auto_dir(layout.get(), false);
        pango_layout_set_font_description(layout.get(), describe(font).get());
        pango_layout_set_text(layout.get(), text.bytes.data(), static_cast<int>(text.bytes.size()));
        return layout;
    }

    TextLayout read(PangoLayout& source, const MarkedText& text, const Font& font) {
        TextLayout layout;
        for (const GSList* line = pango_layout_get_lines_readonly(&source); line; line = line->next) {
            int pen = 0;
            for (const GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
                pen = readRun(layout, *static_cast<PangoGlyphItem*>(run->data), pen, text, font);
            }
            layout.lineWidths.push_back(toEms(pen));
            layout.size.x = std::max(layout.size.x, toEms(pen));
        }
        const auto furtherLines = static_cast<float>(layout.lineWidths.size() - 1);
        layout.size.y = TextLayout::singleLineHeight + furtherLines * font.lineHeight;
        return layout;
    }

    cairo_scaled_font_t* shapesOf(std::uint16_t face) const {
        return pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(faces.at(face).font.get()));
    }

private:
    struct Face {
        Owned<PangoFont> font;
        std::string family;
    };

    Description describe(const Font& font) {
        std::string families;
        for (const std::string& family : font.families) {
            if (checkedFamilies.insert(family).second &&
                !pango_font_map_get_family(fonts.get(), family.c_str())) {
                log::error("{}: the font family \"{}\" is not installed", font.path(), family);
            }
            families += family + ",";
        }
        Description description(pango_font_description_new());
        pango_font_description_set_family(description.get(), (families + "sans-serif").c_str());
        pango_font_description_set_weight(description.get(), PangoWeight(std::clamp(font.weight, 100, 1000)));
        pango_font_description_set_absolute_size(description.get(), unitsPerEm);
        return description;
    }

    std::uint16_t faceOf(PangoFont* font) {
        const auto known = std::ranges::find(faces, font, [](const Face& face) { return face.font.get(); });
        const auto index = static_cast<std::uint16_t>(known - faces.begin());
        if (known == faces.end()) {
            const Description description(pango_font_describe(font));
            faces.push_back(
                {Owned<PangoFont>(g_object_ref(font)), pango_font_description_get_family(description.get())});
        }
        return index;
    }

    /// Answers where the pen stands after the run.
    int readRun(TextLayout& layout, const PangoGlyphItem& run, int pen, const MarkedText& text,
                const Font& font) {
        if (!run.item->analysis.font) {
            layout.lacksGlyph = true;
            return pen;
        }
        const std::uint16_t face = faceOf(run.item->analysis.font);
        const bool isBorrowed = std::ranges::count(font.families, faces[face].family) == 0;
        for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& glyph = run.glyphs->glyphs[index];
            if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                // Glyph 0 of every typeface is its sign for a character it lacks.
                const bool isUnknown = (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
                layout.lacksGlyph |= isUnknown || isBorrowed;
                layout.glyphs.push_back({
                    .id = {face, static_cast<std::uint16_t>(isUnknown ? 0 : glyph.glyph)},
                    .offset = {toEms(pen + glyph.geometry.x_offset), -toEms(glyph.geometry.y_offset)},
                    .line = static_cast<int>(layout.lineWidths.size()),
                    .character = text.characterAt[run.item->offset + run.glyphs->log_clusters[index]],
                });
            }
            pen += glyph.geometry.width;
        }
        return pen;
    }

    Owned<PangoFontMap> fonts{pango_cairo_font_map_new()};
    Owned<PangoContext> context{pango_font_map_create_context(fonts.get())};
    std::vector<Face> faces;
    std::set<std::string> checkedFamilies;
};

Typesetter::Typesetter() : library(std::make_unique<Library>()) {}

Typesetter::~Typesetter() = default;

TextLayout Typesetter::layOut(std::u32string_view characters, const Font& font, float width,
                              bool rightToLeft) {
    if (characters.empty()) {
        return {};
    }
    const MarkedText text(characters.substr(0, mostCharacters), rightToLeft);
    const Owned<PangoLayout> source = library->begin(text, font, rightToLeft);
    if (width < widestLine) {
        pango_layout_set_width(source.get(), static_cast<int>(std::max(width, 0.0f) * unitsPerEm));
    }
    TextLayout layout = library->read(*source, text, font);
    if (layout.size.x > width) {
        pango_layout_set_wrap(source.get(), PANGO_WRAP_WORD_CHAR);
        layout = library->read(*source, text, font);
        layout.splitsWord = true;
    }
    layout.isCutShort = characters.size() > mostCharacters;
    return layout;
}

std::vector<float> Typesetter::caretStops(std::u32string_view characters, const Font& font) {
    const MarkedText text(characters.substr(0, mostCharacters), false);
    const Owned<PangoLayout> source = library->begin(text, font, false);
    std::vector<float> stops;
    for (int character = 0; character <= std::ssize(characters); ++character) {
        const auto byte = std::ranges::lower_bound(text.characterAt, character) - text.characterAt.begin();
        PangoRectangle caret{};
        pango_layout_get_cursor_pos(source.get(), static_cast<int>(byte), &caret, nullptr);
        stops.push_back(toEms(caret.x));
    }
    return stops;
}

void Typesetter::trace(cairo_t* canvas, GlyphId glyph, float size) const {
    const cairo_glyph_t shape{glyph.index, 0, 0};
    cairo_set_scaled_font(canvas, library->shapesOf(glyph.face));
    cairo_set_font_size(canvas, size);
    cairo_glyph_path(canvas, &shape, 1);
}

} // namespace engine
