#include "engine/text/GlyphCache.h"

#include "engine/base/Services.h"
#include "engine/render/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/Typesetter.h"

#include <cairo.h>

#include <array>
#include <bit>

namespace engine {
namespace {

/// Pixels to the em. No step is over 1.5 times the last, so a picture is never shrunk to less than half,
/// which is as far as linear filtering stays smooth.
constexpr std::array<float, 10> steps{12, 17, 24, 34, 48, 68, 96, 136, 192, 272};
constexpr float oversampling = 1.41f;

/// An outline's lengths are kept in one signed byte each.
constexpr float outlineUnitsPerEm = 250;

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Canvas canvasOn(Bitmap& bitmap) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.size.x,
        bitmap.size.y, bitmap.size.x * 4);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

std::int8_t outlineUnits(float ems) {
    return static_cast<std::int8_t>(std::clamp(std::round(ems * outlineUnitsPerEm), -127.0f, 127.0f));
}

/// All that tells one picture from another.
struct Shape {
    GlyphId glyph;
    std::uint8_t step = 0;
    std::int8_t reach = 0;
    std::int8_t dropX = 0;
    std::int8_t dropY = 0;

    std::uint64_t key() const { return std::bit_cast<std::uint64_t>(*this); }
    float pixelsPerEm() const { return steps[step]; }
    float reachInPixels() const { return static_cast<float>(reach) * pixelsPerEm() / outlineUnitsPerEm; }
    /// With y down, as cairo has it.
    Vec2 dropInPixels() const { return Vec2(dropX, -dropY) * pixelsPerEm() / outlineUnitsPerEm; }

    void trace(cairo_t* canvas) const { service<Typesetter>().trace(canvas, glyph, pixelsPerEm()); }
};

/// The whole pixels that the shape touches and a clear one all round, from its origin with y down.
Box frameOf(const Shape& shape) {
    Bitmap scratch(Pixels(1));
    const Canvas canvas = canvasOn(scratch);
    shape.trace(canvas.get());
    glm::dvec2 low;
    glm::dvec2 high;
    cairo_path_extents(canvas.get(), &low.x, &low.y, &high.x, &high.y);
    if (Box{low, high}.isEmpty()) {
        return {};
    }
    const float margin = shape.reachInPixels() + 1;
    return {glm::floor(Vec2(low) + glm::min(shape.dropInPixels(), 0.0f) - margin),
            glm::ceil(Vec2(high) + glm::max(shape.dropInPixels(), 0.0f) + margin)};
}

void stamp(cairo_t* canvas, const Shape& shape, Vec2 origin) {
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, origin.x, origin.y);
    shape.trace(canvas);
    cairo_fill_preserve(canvas);
    cairo_set_line_width(canvas, 2 * shape.reachInPixels());
    cairo_stroke(canvas);
}

Bitmap rasterise(const Shape& shape, const Box& frame) {
    Bitmap bitmap{Pixels(frame.size())};
    {
        const Canvas canvas = canvasOn(bitmap);
        cairo_set_source_rgb(canvas.get(), 1, 1, 1);
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        stamp(canvas.get(), shape, -frame.min);
        if (shape.dropInPixels() != Vec2(0)) {
            stamp(canvas.get(), shape, shape.dropInPixels() - frame.min);
        }
    }
    return bitmap;
}

} // namespace

int GlyphCache::stepFor(float pixelsPerEm) {
    return static_cast<int>(std::lower_bound(steps.begin(), steps.end() - 1, pixelsPerEm * oversampling) -
                            steps.begin());
}

GlyphCache::Image GlyphCache::imageOf(Painter& painter, GlyphId glyph, int step, const Outline* outline) {
    Shape shape{glyph, static_cast<std::uint8_t>(step)};
    if (outline) {
        shape.reach = outlineUnits(std::max(outline->width, 0.0f));
        shape.dropX = outlineUnits(outline->drop.x);
        shape.dropY = outlineUnits(outline->drop.y);
    }
    const auto [entry, isNew] = frames.try_emplace(shape.key());
    Box& frame = entry->second;
    if (isNew) {
        frame = frameOf(shape);
    }
    if (frame.isEmpty()) {
        return {};
    }
    const Picture* picture = painter.findBitmap(shape.key());
    return {picture ? picture : &painter.addBitmap(shape.key(), rasterise(shape, frame)),
            {Vec2(frame.min.x, -frame.max.y) / shape.pixelsPerEm(),
             Vec2(frame.max.x, -frame.min.y) / shape.pixelsPerEm()}};
}

} // namespace engine
