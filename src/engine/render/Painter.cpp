/*
 * Turns art, boxes and polygons into quads of screen corners, and hands them to the batch with the
 * current view, shading and clipping folded into each corner. Pictures come from the atlas, at a
 * scale that follows from the view's zoom, so the view must be set before art is drawn.
 * `drawFrame` may run the drawing twice: once to find out which art is missing, and again when
 * that has been rasterised.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/scene/Rect.h"

#include <array>
#include <numbers>

namespace engine {
namespace {

using Bytes = Batch::Bytes;

// Parts are held to 0 to 1 and rounded: 0.5 becomes 128. The test `part > 0` also turns a NaN into
// 0, which a plain cast to a byte would not do reliably.
Bytes toBytes(float r, float g, float b, float a) {
    const auto byte = [](float part) {
        return static_cast<std::uint8_t>(part > 0 ? std::min(part, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

/// Folds a colour and the shading into the two colours that the shader multiplies by and adds.
void shade(Batch::Corner& corner, Color color, const Shading& shading) {
    const Color tinted = color * shading.tint;
    const float opacity = clamp01(tinted.a);
    const float darken = clamp01(shading.darken * shading.darkenReach);
    const float flash = clamp01(shading.flash.a);
    const float light = opacity * (1 - darken);
    // Black fills some of what the shape leaves open. With opacity 0.8 and darkening 0.5, light is
    // 0.4 and cover is 0.8 + 0.5 * 0.2 = 0.9. A cover of 0 hides nothing behind the shape, which
    // makes it additive.
    const float cover = shading.additive ? 0 : opacity + darken * (1 - opacity);

    // The flash takes its share from the shape's own colour, so the two parts sum to `light`: with
    // light 0.4 and flash 0.25 they get 0.3 and 0.1.
    const Color kept = tinted * (light * (1 - flash));
    const Color added = shading.flash * (light * flash);
    // The alpha of `add` is free to carry the grey value.
    corner.multiply = toBytes(kept.r, kept.g, kept.b, cover);
    corner.add = toBytes(added.r, added.g, added.b, shading.grey);
}

/// How much of its opacity a corner keeps when the shape trails: the corners away from the travel fade.
float keptByTrail(const Shading& shading, Vec2 corner, Vec2 centre) {
    const Vec2 outwards = corner - centre;
    // Normalising a zero vector would give NaN, so a corner at the centre and a zero direction
    // leave early.
    if (shading.trail <= 0 || shading.travelDir == Vec2(0) || outwards == Vec2(0)) {
        return 1;
    }
    // This is 1 for a corner straight behind the centre, and 0 for one beside or ahead of it.
    const float behind =
        std::max(0.0f, -glm::dot(glm::normalize(outwards), glm::normalize(shading.travelDir)));
    const float travelled = glm::length(centre - shading.worldOffset);
    // Swings between 1 and 0.5 over one world unit. Half a unit from the start, a trail of 0.8
    // takes 0.4 from a corner straight behind, which keeps 0.6.
    const float swell = 0.75f + 0.25f * std::cos(travelled * 2 * std::numbers::pi_v<float>);
    return 1 - clamp01(shading.trail * behind * swell);
}

// The lengths of the axes ignore rotation and mirroring, so the result is never negative.
Vec2 scaleOf(const Affine& placement) {
    return {glm::length(Vec2(placement.x)), glm::length(Vec2(placement.y))};
}

} // namespace

// The atlas flushes through the batch, so the batch must be made first and destroyed last. The
// order of the members in the class sees to that.
Painter::Painter()
    : batch(std::make_unique<Batch>()), atlas(std::make_unique<Atlas>([this] { batch->flush(); })) {}

// Defined here because the header only declares `Atlas` and `Batch`, and the owning pointers need
// the whole types to delete them.
Painter::~Painter() = default;

const Picture& Painter::picture(const Art& art, Vec2 worldSize) {
    return art ? pictureAtScale(art, glm::abs(worldSize) / art.size()) : solid();
}

const Picture& Painter::pictureAtScale(const Art& art, Vec2 worldUnitsPerArtUnit) {
    // Gives pixels per art unit: at 0.02 world units per art unit and 100 pixels per world unit,
    // the art is wanted at 2.
    return atlas->pictureOf(art, worldUnitsPerArtUnit * pixelsPerUnit());
}

const Picture& Painter::solid() const {
    return atlas->solid();
}

const Picture* Painter::findBitmap(std::uint64_t key) {
    return atlas->findBitmap(key);
}

const Picture& Painter::addBitmap(std::uint64_t key, const Bitmap& bitmap) {
    return atlas->addBitmap(key, bitmap);
}

// A fully transparent shape still has to be drawn when it is darkened, since its black shows.
bool Painter::hides(Color color) const {
    return color.a * currentShading.tint.a <= 0 && currentShading.darken <= 0;
}

void Painter::drawArt(const Art& art, const Affine& placement, const Box& box, Color color) {
    const Vec2 worldSize = glm::abs(box.size()) * scaleOf(placement);
    if (art && !hides(color) && worldSize.x > 0 && worldSize.y > 0) {
        draw(picture(art, worldSize), placement, box, color);
    }
}

void Painter::drawSliced(const Art& art, const Affine& placement, const Box& box, Color color,
                         float borderScale) {
    if (!art.isSliced()) {
        drawArt(art, placement, box, color);
        return;
    }
    if (box.isEmpty() || hides(color)) {
        return;
    }
    const Margins borders = art.borders();
    const Vec2 lower(borders.left, borders.bottom);
    const Vec2 upper(borders.right, borders.top);
    // How many box units each art unit of border may take. The lower limit avoids dividing by zero
    // on an axis without borders.
    const Vec2 room = box.size() / glm::max(lower + upper, Vec2(1e-3f));
    // Borders shrink on both axes alike, so that round corners stay round in a box too small for them.
    const float scale = std::min({borderScale, room.x, room.y});

    // Borders of 30 and 30 in a box 40 wide give a scale of 2/3: each takes 20, and the middle
    // column shrinks to nothing.
    const std::array edges{box.min, box.min + lower * scale, box.max - upper * scale, box.max};
    const std::array parts{Vec2(0), lower / art.size(), 1.0f - upper / art.size(), Vec2(1)};
    // All nine cells share one picture, made for the scale of the borders; the middle cells
    // stretch it.
    const Picture& whole = pictureAtScale(art, scaleOf(placement) * scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Box cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            if (!cell.isEmpty()) {
                draw(whole, placement, cell, color,
                     {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
            }
        }
    }
}

void Painter::fill(const Affine& placement, const Box& box, Color color) {
    draw(solid(), placement, box, color);
}

void Painter::draw(const Picture& picture, const Affine& placement, const Box& box, Color color,
                   const Box& part) {
    if (hides(color)) {
        return;
    }
    const std::array<Vertex, 4> corners{{
        {placement.point(box.min), part.min, color},
        {placement.point(Vec2(box.max.x, box.min.y)), {part.max.x, part.min.y}, color},
        {placement.point(box.max), part.max, color},
        {placement.point(Vec2(box.min.x, box.max.y)), {part.min.x, part.max.y}, color},
    }};
    draw(picture, corners);
}

void Painter::draw(const Picture& picture, std::span<const Vertex> corners) {
    // Looking up the mask may reveal that its art is missing, so it comes before the check below.
    const Picture* mask = maskFor(picture, corners);
    // The frame is drawn again once the missing art is there; until then nothing drawn would be kept.
    if (atlas->lacksArt()) {
        batch->discard();
        return;
    }
    Vec2 centre(0);
    for (const Vertex& vertex : corners) {
        centre += vertex.position / static_cast<float>(corners.size());
    }
    const auto corner = [&](std::size_t index) {
        // Repeating the last corner fills up an incomplete quad. Three corners give the quad 0 1 2
        // 2, and five give 0 1 2 3 and 0 3 4 4.
        const Vertex& vertex = corners[std::min(index, corners.size() - 1)];
        Batch::Corner made{currentView.toScreen(vertex.position), picture.pointOnPage(vertex.uv)};
        const float kept = keptByTrail(currentShading, vertex.position, centre);
        shade(made, vertex.color.withAlpha(vertex.color.a * kept), currentShading);
        if (mask) {
            made.mask = mask->pointOnPage(vertex.uv);
        }
        return made;
    };
    for (std::size_t next = 1; next + 1 < corners.size(); next += 2) {
        const Batch::Quad quad{corner(0), corner(next), corner(next + 1), corner(next + 2)};
        if (clips.size() > 1) {
            batch->addClipped(*picture.page, quad, clips.back());
        } else {
            batch->add(*picture.page, quad);
        }
    }
}

const Picture* Painter::maskFor(const Picture& shape, std::span<const Vertex> corners) {
    if (!currentShading.mask) {
        return nullptr;
    }
    // Needs at least one corner. The box round them all sets the size at which the mask is wanted.
    Box world{corners[0].position, corners[0].position};
    for (const Vertex& vertex : corners) {
        world = {glm::min(world.min, vertex.position), glm::max(world.max, vertex.position)};
    }
    const Picture& mask = picture(currentShading.mask, world.size());
    // A second texture would cost a draw call of its own.
    return mask.page == shape.page ? &mask : nullptr;
}

void Painter::pushClip(const Box& world, const std::optional<Box>& oval) {
    const auto toScreen = [this](const Box& box) {
        // The corners are sorted again, in case the view swaps their order on an axis.
        const Vec2 first = currentView.toScreen(box.min);
        const Vec2 second = currentView.toScreen(box.max);
        return box.isEmpty() ? Box() : Box{glm::min(first, second), glm::max(first, second)};
    };
    // This refers into `clips`, so it must not be read once `push_back` has moved the array. A
    // clip without an oval inherits the outer one.
    const Clip& outer = clips.back();
    clips.push_back(
        {outer.box.intersection(toScreen(world)), oval ? std::optional(toScreen(*oval)) : outer.oval});
}

void Painter::popClip() {
    // The screen's own clip stays, because `draw` and `pushClip` rely on there being a last entry.
    if (clips.size() > 1) {
        clips.pop_back();
    }
}

Vec2 Painter::snapToPixel(Vec2 world) const {
    return currentView.toWorld(glm::round(currentView.toScreen(world)));
}

DrawStats Painter::drawFrame(const Box& area, const Action& drawAll) {
    atlas->beginFrame();
    atlas->gatherMissing();
    startDrawing(area);
    drawAll();
    int drawCalls = 0;
    int quads = 0;
    // What the first pass drew is dropped, but its counts are kept and added to those of the
    // second. `drawAll` must draw the same both times, so it should not advance any state.
    if (atlas->rasteriseGathered()) {
        batch->discard();
        drawCalls = batch->drawCalls();
        quads = batch->quadsDrawn();
        startDrawing(area);
        drawAll();
    }
    batch->flush();
    return {drawCalls + batch->drawCalls(), quads + batch->quadsDrawn(), atlas->takeNewPictureCount(),
            atlas->textureBytes()};
}

void Painter::startDrawing(const Box& area) {
    batch->begin(area);
    // Going through `setView` also clears the shading and clips that the first pass may have left.
    setView(View::of({Vec2(0), area.size()}, area.size()), LayerMask::all());
}

void Painter::setView(const View& view, LayerMask layers) {
    currentView = view;
    currentLayers = layers;
    currentShading = {};
    clips.assign(1, {Box{Vec2(0), view.screenSize}});
}

void Painter::clear(Color color) {
    // While art is missing the pass gets thrown away, so clearing would be wasted.
    if (!atlas->lacksArt()) {
        batch->clear(color);
    }
}

} // namespace engine
