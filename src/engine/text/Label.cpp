#include "engine/text/Label.h"

#include "engine/base/Services.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Typesetter.h"

namespace engine {
namespace {

constexpr float smallestSize = 0.01f;
/// In ems. A box made to a text's measure must hold it, whatever the rounding.
constexpr float slack = 0.01f;
/// Auto-size stops this close to the best size, as a fraction of it.
constexpr float fitPrecision = 0.015f;

/// The alignment as a point of the unit square, y up.
Vec2 fractionOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

bool fitsIn(const TextLayout& layout, Vec2 ems) {
    return !layout.splitsWord && layout.size.x <= ems.x + slack && layout.size.y <= ems.y + slack;
}

} // namespace

void Label::describe(Type<Label>& type) {
    type.base<Graphic>();
    type.field("text", &Label::source);
    type.field("font", &Label::typeface);
    type.field("outline", &Label::border);
    type.field("size", &Label::fixedSize);
    type.field("autoSize", &Label::autoSize);
    type.field("minSize", &Label::minSize);
    type.field("maxSize", &Label::maxSize);
    type.field("align", &Label::align);
    type.field("wrap", &Label::wrap);
    type.field("colorTags", &Label::colorTags);
    type.field("rightToLeft", &Label::rightToLeft);
    type.method("setText", &Label::setText);
}

void Label::onCreate() {
    Graphic::onCreate();
    // Settled now, so that keeping a fitted size does not lower the ceiling of the next fit.
    if (maxSize <= 0) {
        maxSize = fixedSize;
    }
}

void Label::setText(std::string_view text) {
    if (text != source) {
        source = text;
        forgetLayouts();
    }
}

void Label::setColorTags(bool on) {
    if (std::exchange(colorTags, on) != on) {
        forgetLayouts();
    }
}

void Label::setFont(std::shared_ptr<Font> font) {
    if (font != typeface) {
        typeface = std::move(font);
        forgetLayouts();
    }
}

float Label::size() const {
    return autoSize ? fitted().size : fixedSize;
}

void Label::setSizeRange(float least, float most) {
    minSize = least;
    maxSize = most;
}

Vec2 Label::measure(float width) const {
    Request request = requestFor({width, Typesetter::noWrapping});
    request.leastSize = request.mostSize;
    const Fit& fit = refreshed(wrap && width < Typesetter::noWrapping ? atWidth : unwrapped, request);
    return fit.layout.size * fit.size;
}

Box Label::textBounds() const {
    const Fit& fit = fitted();
    const Vec2 extent = fit.layout.size * fit.size;
    const Vec2 corner = box().pointAt(fractionOf(align)) - extent * fractionOf(align);
    return {corner, corner + extent};
}

bool Label::overflows() const {
    const Fit& fit = fitted();
    return fit.layout.isCutShort || !fitsIn(fit.layout, box().size() / fit.size);
}

const StyledText& Label::styled() const {
    if (!parsed) {
        parsed = StyledText::from(source, colorTags);
    }
    return *parsed;
}

void Label::forgetLayouts() {
    parsed.reset();
    for (Fit* fit : {&inBox, &unwrapped, &atWidth}) {
        fit->request.reset();
    }
}

Label::Request Label::requestFor(Vec2 room) const {
    const float most = std::max(autoSize && maxSize > 0 ? maxSize : fixedSize, smallestSize);
    const float least = autoSize ? std::clamp(minSize, smallestSize, most) : most;
    return {&shownFont(), room, least, most, wrap, rightToLeft};
}

const Label::Fit& Label::fitted() const {
    return refreshed(inBox, requestFor(box().size()));
}

const Label::Fit& Label::refreshed(Fit& fit, Request request) const {
    // Leave out what cannot matter, so that a box that changes size costs no more layouts than it must.
    if (request.leastSize == request.mostSize) {
        request.room = {request.wrap ? request.room.x : 0, 0};
    }
    if (fit.request != request) {
        fit = largestFit(request);
    }
    return fit;
}

Label::Fit Label::largestFit(const Request& request) const {
    const auto setAt = [&](float size) {
        const float width = request.wrap ? request.room.x / size + slack : Typesetter::noWrapping;
        return Fit{request,
                   service<Typesetter>().layOut(styled().characters, *request.font, width, rightToLeft),
                   size};
    };
    const auto fits = [&](const Fit& fit) { return fitsIn(fit.layout, request.room / fit.size); };

    Fit best = setAt(request.mostSize);
    if (request.leastSize == request.mostSize || fits(best)) {
        return best;
    }
    best = setAt(request.leastSize);
    for (float tooLarge = request.mostSize; fits(best) && tooLarge > best.size * (1 + fitPrecision);) {
        Fit trial = setAt((best.size + tooLarge) / 2);
        if (fits(trial)) {
            best = std::move(trial);
        } else {
            tooLarge = trial.size;
        }
    }
    return best;
}

void Label::paint(Painter& painter) const {
    // Every border goes under every letter, or it would cut into its neighbour.
    if (border) {
        paintGlyphs(painter, border.get());
    }
    paintGlyphs(painter, nullptr);
}

Color Label::colorOf(int character) const {
    const int tag = styled().tagOf[character];
    if (tag == StyledText::untagged) {
        return color();
    }
    const Color tagged = styled().tags[tag].color;
    return tagged.withAlpha(tagged.a * alpha());
}

void Label::paintGlyphs(Painter& painter, const Outline* outline) const {
    const Fit& fit = fitted();
    const Affine& placement = object().localToWorld();
    const float scale = std::max(glm::length(Vec2(placement.x)), glm::length(Vec2(placement.y)));
    const int step = GlyphCache::stepFor(fit.size * scale * painter.pixelsPerUnit());

    const Font& font = shownFont();
    const float across = fractionOf(align).x;
    const Vec2 origin = textBounds().pointAt({across, 1});
    const float firstBaseline = -TextLayout::singleLineHeight / 2 - font.middle;

    for (const TextLayout::Glyph& glyph : fit.layout.glyphs) {
        const Color fill = colorOf(glyph.character);
        if (glyph.character >= visibleCount || fill.a <= 0) {
            continue;
        }
        const GlyphCache::Image image = service<GlyphCache>().imageOf(painter, glyph.id, step, outline);
        if (image.picture) {
            const Vec2 pen =
                glyph.offset + Vec2(-fit.layout.lineWidths[glyph.line] * across,
                                    firstBaseline - static_cast<float>(glyph.line) * font.lineHeight);
            const Box quad{origin + (pen + image.box.min) * fit.size,
                           origin + (pen + image.box.max) * fit.size};
            painter.draw(*image.picture, placement, quad,
                         outline ? outline->color.withAlpha(outline->color.a * fill.a) : fill);
        }
    }
}

} // namespace engine
