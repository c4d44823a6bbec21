/*
 * Fits screen canvases to the screen, draws the graphics and renderers of a canvas's tree, and
 * converts points between worlds and pixels. A canvas adds itself to the shared `Canvases` list
 * when constructed; `layOutCanvases` and `screenCanvases` both read that list. Drawing takes its
 * components from `walkCanvas`, which also hands over the clip, fade and shift gathered on the way
 * down. The conversions all go through `viewOf`, so for a screen canvas they depend on its root
 * rectangle having been fitted first.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <cmath>
#include <tuple>

namespace engine {
namespace {

struct Canvases {
    /// In the order they were made, which is also how the stage breaks ties.
    std::vector<Ref<Canvas>> all;
    // The result of `screenCanvases`, which clears and refills it at each call and returns it by
    // reference.
    std::vector<const Canvas*> onScreen;
};

// A disabled control keeps a trace of its colour.
constexpr float disabledGrey = 0.9f;

/// A text may reach a little beyond its rectangle, so only what is well out of sight counts.
bool isOutOfSight(const Graphic& graphic, const Box& inSight, const View& view) {
    const Box bounds = graphic.object().localToWorld().bounds(graphic.box());
    // A tenth of the view's height on every side: in a view 1000 units high, a graphic is still
    // drawn when its box ends 90 units outside.
    const float spill = view.bounds().size().y * 0.1f;
    return !inSight.overlaps({bounds.min - spill, bounds.max + spill});
}

void prepare(Painter& painter, View view, const Shading& shading, const Surroundings& surroundings) {
    // Moving the view one way moves the drawing the other way. With a shift of (0, -14) the centre
    // rises by 14, so the content appears 14 lower. The clip boxes are raised by the same 14,
    // which leaves them where they were on the screen: a mask stays put while the face sinks
    // behind it.
    view.center -= surroundings.shift;
    painter.setView(view, painter.layers());
    const auto shifted = [&surroundings](const Box& box) {
        return Box{box.min - surroundings.shift, box.max - surroundings.shift};
    };
    if (surroundings.clip) {
        painter.pushClip(shifted(*surroundings.clip),
                         surroundings.oval ? std::optional(shifted(*surroundings.oval)) : std::nullopt);
    }
    painter.setShading(shading.with({.tint = Color::white().withAlpha(surroundings.alpha),
                                     .grey = surroundings.grey ? disabledGrey : 0}));
}

} // namespace

void Canvas::describe(Type<Canvas>& type) {
    type.base<Renderer>();
    type.field("space", &Canvas::space);
    type.field("reference", &Canvas::reference);
    type.field("match", &Canvas::heightMatch);
    type.field("layers", &Canvas::shownLayers);
    type.field("takesHits", &Canvas::hitTesting);
    type.method("setTakesHits", &Canvas::setTakesHits);
}

Canvas::Canvas() {
    service<Canvases>().all.emplace_back(this);
}

const Canvas* Canvas::rootOf(const Object& object) {
    // Asks the parents first, so a canvas on the object itself counts only when there is none
    // above it.
    const Canvas* outer = object.parent() ? rootOf(*object.parent()) : nullptr;
    return outer ? outer : object.get<Canvas>();
}

bool Canvas::isShown() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    // Each canvas asks the next one out, so a single hidden canvas hides all those nested in it.
    const Canvas* outer = object().parent() ? object().parent()->findInParents<Canvas>() : nullptr;
    return !outer || outer->isShown();
}

void Canvas::setScaling(Vec2 referenceSize, float match) {
    reference = referenceSize;
    heightMatch = clamp01(match);
    fitToScreen();
}

void Canvas::onCreate() {
    object().getOrAdd<Rect>();
    fitToScreen();
}

void Canvas::fitToScreen() {
    // Only a root canvas in screen space resizes itself; a nested one keeps its rectangle.
    if (rootOf(object()) == this && space == Space::Screen && object().rect()) {
        const Vec2 ratio = screen::size() / reference;
        // Blends the two ratios by powers. With a screen of 1920 x 1080 and a reference of 960 x
        // 1080 the ratios are 2 and 1: match 0 gives 2 pixels per unit and a width of 960, match 1
        // gives 1 pixel per unit and a height of 1080, and match 0.5 gives about 1.41.
        const float pixelsPerUnit = std::pow(ratio.x, 1 - heightMatch) * std::pow(ratio.y, heightMatch);
        object().rect()->setSize(screen::size() / pixelsPerUnit);
    }
}

Box Canvas::bounds() const {
    if (const std::optional<Box> view = screenView()) {
        return *view;
    }
    const Vec2 origin = object().position();
    // Starts as a point, so the box is valid even when nothing below has a rectangle, and it
    // always includes the canvas's origin.
    Box all{origin, origin};
    object().visit([&all](const Object& part) {
        if (part.rect()) {
            const Box bounds = part.rect()->worldBounds();
            all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
        }
    });
    return all;
}

std::optional<Box> Canvas::screenView() const {
    const Rect* rect = root().object().rect();
    return isOnScreen() && rect ? std::optional(rect->worldBounds()) : std::nullopt;
}

void Canvas::draw(Painter& painter) {
    if (!isShown()) {
        return;
    }
    // Read once before the walk, because `prepare` changes both on the painter for each component
    // and must start from the originals.
    const View view = painter.view();
    const Shading shading = painter.shading();
    walkCanvas(*this, [&](Component& component, const Surroundings& surroundings) {
        if (surroundings.alpha <= 0 || !painter.layers().contains(component.object().layer())) {
            return;
        }
        const Box inSight = surroundings.clip.value_or(view.bounds());
        if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
            if (!isOutOfSight(*graphic, inSight, view)) {
                prepare(painter, view, shading, surroundings);
                graphic->paint(painter);
            }
        } else if (auto* renderer = dynamic_cast<Renderer*>(&component)) {
            if (inSight.overlaps(renderer->bounds())) {
                prepare(painter, view, shading, surroundings);
                // An inner canvas never arrives here, since the walk turns back at its object.
                renderer->paint(painter);
            }
        }
    });
}

void layOutCanvases() {
    auto& canvases = service<Canvases>().all;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    // By index: measuring a text may load a file, and so make a template's canvas.
    for (std::size_t index = 0; index < canvases.size(); ++index) {
        // Refers to the canvas and not to its slot in the list, so it stays valid when the list
        // grows during the layout.
        Canvas& canvas = *canvases[index];
        if (canvas.object().isActive() && &canvas.root() == &canvas) {
            canvas.fitToScreen();
            layOut(canvas.object());
        }
    }
}

const std::vector<const Canvas*>& screenCanvases() {
    const auto place = [](const Canvas* canvas) {
        // The depth is negated so that, within one layer and order, a greater z sorts further
        // back.
        return std::tuple(canvas->sortingLayer(), canvas->sortingOrder(), -canvas->object().position().z);
    };
    auto& [all, onScreen] = service<Canvases>();
    onScreen.clear();
    for (const Canvas* canvas : all) {
        if (canvas && canvas->isShown() && canvas->isOnScreen()) {
            // `upper_bound` inserts after equal entries, so of two canvases with the same place
            // the one made later ends up in front.
            onScreen.insert(std::ranges::upper_bound(onScreen, place(canvas), {}, place), canvas);
        }
    }
    return onScreen;
}

View viewOf(const Object& object) {
    const Canvas* canvas = Canvas::rootOf(object);
    // A canvas whose rectangle is still empty counts as none, as does a world canvas. Both fall
    // through to the main camera, and without a camera one world unit is one pixel.
    if (const std::optional<Box> view = canvas ? canvas->screenView() : std::nullopt;
        view && !view->isEmpty()) {
        return View::of(*view, screen::size());
    }
    const Camera* camera = Camera::main();
    return camera ? camera->view() : View::of({Vec2(0), screen::size()}, screen::size());
}

Vec2 screenPointOf(const Object& object) {
    return viewOf(object).toScreen(object.position());
}

Box screenBoundsOf(const Object& object) {
    const View view = viewOf(object);
    const Box world = object.localToWorld().bounds(object.rect() ? object.rect()->box() : Box());
    const Vec2 first = view.toScreen(world.min);
    const Vec2 second = view.toScreen(world.max);
    // The conversion may turn an axis round, so the corners are sorted again to keep min below
    // max.
    return {glm::min(first, second), glm::max(first, second)};
}

Vec2 screenToLocal(const Object& object, Vec2 screenPoint) {
    return object.toLocal(Vec3(viewOf(object).toWorld(screenPoint), object.position().z));
}

Vec3 positionOver(const Object& mover, const Object& target) {
    // Goes from the target's world to pixels and from there into the mover's world, as the two may
    // have different views. The mover keeps its own depth.
    return {viewOf(mover).toWorld(screenPointOf(target)), mover.position().z};
}

} // namespace engine
