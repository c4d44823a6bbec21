/*
 * Finds what the pointer hits on the screen's canvases, and where a control can be tapped. Each
 * canvas is walked once for the components that catch the pointer, with the clips around them, and
 * the list is turned to run from the front, so the first target that covers the point wins. A
 * shared snapshot keeps these lists while its owner lives; without one, every query walks the
 * canvases again. Tap points build on that: a point is chosen first, then hit-tested to see
 * whether the press comes back to the intended handler.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Delivery.h"
#include "engine/ui/Dispatcher.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

bool catchesPointer(const Component& component) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
        return graphic->isHitTarget();
    }
    // A control or scroll view catches over its whole rectangle, even where nothing is drawn.
    return dynamic_cast<const Selectable*>(&component) || dynamic_cast<const ScrollView*>(&component);
}

bool covers(const Object& object, Vec2 world) {
    const Rect* rect = object.rect();
    if (!rect || rect->worldBounds().isEmpty() || !rect->worldBounds().contains(world)) {
        return false;
    }
    // The world bounds only rule out: a turned rectangle covers less than its bounds, so the exact
    // test is made in the object's own space, at the object's own depth.
    return rect->box().contains(object.toLocal(Vec3(world, object.position().z)));
}

/// What catches the pointer on one canvas, from the front to the back.
struct CanvasTargets {
    const Canvas* canvas = nullptr;
    struct Target {
        Object* object = nullptr;
        std::optional<Box> clip;
        std::optional<Box> oval;

        bool isClippedAway(Vec2 world) const {
            if (clip && !clip->contains(world)) {
                return true;
            }
            // Dividing by the half axes turns the ellipse into a unit circle. In an oval of 200 by
            // 100, a point 80 right and 40 up becomes (0.8, 0.8), whose squared length 1.28 is
            // outside, though the rectangle holds it. Without an oval the result is 0, which never
            // clips.
            const Vec2 away = oval ? (world - oval->center()) / (oval->size() * 0.5f) : Vec2(0);
            return glm::dot(away, away) > 1;
        }
    };
    std::vector<Target> targets;
};

struct Snapshot {
    bool isTaken = false;
    /// From the front to the back.
    std::vector<CanvasTargets> canvases;
};

// The one snapshot that all queries share. It holds plain pointers, so the objects in it must
// outlive it.
Snapshot& snapshot() {
    static Snapshot taken;
    return taken;
}

CanvasTargets targetsOn(const Canvas& canvas) {
    CanvasTargets layer{&canvas, {}};
    walkCanvas(canvas, [&layer](const Component& component, const Surroundings& surroundings) {
        if (surroundings.catchesPointer && catchesPointer(component)) {
            layer.targets.push_back({&component.object(), surroundings.clip, surroundings.oval});
        }
    });
    // The walk yields the back first, while frontObjectIn stops at its first match.
    std::ranges::reverse(layer.targets);
    return layer;
}

void takeSnapshot(Snapshot& into) {
    const auto& canvases = screenCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        into.canvases.push_back(targetsOn(**canvas));
    }
    into.isTaken = true;
}

Object* frontObjectIn(const CanvasTargets& layer, Vec2 screenPoint) {
    // Each canvas is seen through its own view, so one screen point can be a different world point
    // on each layer.
    const Vec2 world = viewOf(layer.canvas->object()).toWorld(screenPoint);
    for (const auto& target : layer.targets) {
        if (!target.isClippedAway(world) && covers(*target.object, world)) {
            return target.object;
        }
    }
    return nullptr;
}

/// Disabled handlers count too: a tap meant for one must fail, not go to another.
Object* intendedReceiver(Object& object) {
    const auto handles = [](const Object& each) {
        return each.get<PressHandler>() || each.get<ClickHandler>();
    };
    Object* found = nullptr;
    // The visitor has no way to end the visit, so the first match is kept by refusing later ones.
    // Only when nothing inside handles presses does the search go upwards.
    object.visit([&](Object& inside) { found = !found && handles(inside) ? &inside : found; });
    for (Object* above = object.parent(); !found && above; above = above->parent()) {
        found = handles(*above) ? above : nullptr;
    }
    return found;
}

/// The part of the object's rectangle that the screen and the masks leave.
Box visiblePixels(const Object& object) {
    // Starts from the screen and shrinks with each running mask on the way up: an object from -50
    // to 150 under a mask from 0 to 100 keeps 0 to 100. A round mask cuts only by its rectangle
    // here; findTapPoint's hit test applies the ellipse.
    Box visible = screenBoundsOf(object).intersection({Vec2(0), screen::size()});
    for (const Object* above = &object; above; above = above->parent()) {
        if (runningComponent<Mask>(*above)) {
            visible = visible.intersection(screenBoundsOf(*above));
        }
        // Checked after the mask, so a mask on the canvas object itself still cuts, and nothing
        // above it does.
        if (above->get<Canvas>()) {
            break;
        }
    }
    return visible;
}

/// Whether the object draws something of its own that a player can see.
bool showsFace(const Object& object) {
    const auto* graphic = runningComponent<Graphic>(object);
    return graphic && graphic->alpha() > 0 && !visiblePixels(object).isEmpty();
}

/// What a player sees of a control and aims at: its own graphic, or else the first one inside it. A control
/// that draws nothing at all is aimed at by its own rectangle.
const Object& faceOf(const Object& object) {
    const Object* face = nullptr;
    object.visit([&face](const Object& part) { face = !face && showsFace(part) ? &part : face; });
    return face ? *face : object;
}
std::vector<Button*> shownButtonsFromFront() {
    std::vector<Button*> buttons;
    for (const Canvas* canvas : screenCanvases()) {
        walkCanvas(*canvas, [&buttons](Component& component, const Surroundings&) {
            if (auto* button = dynamic_cast<Button*>(&component)) {
                buttons.push_back(button);
            }
        });
    }
    // Canvases and their contents both come back first, so one reversal orders the whole list.
    std::ranges::reverse(buttons);
    return buttons;
}

} // namespace

// Only the instance that finds no snapshot taken becomes the owner. An inner one neither refreshes
// nor clears it, so the lists last until the outer one ends.
HitTestSnapshot::HitTestSnapshot() : isOwner(!snapshot().isTaken) {
    if (isOwner) {
        takeSnapshot(snapshot());
    }
}

HitTestSnapshot::~HitTestSnapshot() {
    if (isOwner) {
        snapshot() = {};
    }
}

Object* objectAt(Vec2 screenPoint) {
    if (!Box{Vec2(0), screen::size()}.contains(screenPoint)) {
        return nullptr;
    }
    if (const Snapshot& taken = snapshot(); taken.isTaken) {
        for (const CanvasTargets& layer : taken.canvases) {
            // Asked at each query rather than stored, so a canvas that stops taking hits is
            // skipped even under a snapshot.
            if (Object* hit = layer.canvas->takesHits() ? frontObjectIn(layer, screenPoint) : nullptr) {
                return hit;
            }
        }
        return nullptr;
    }
    const auto& canvases = screenCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // Canvases are walked one at a time from the front, so a hit spares the walks of those
        // behind.
        if (Object* hit =
                (*canvas)->takesHits() ? frontObjectIn(targetsOn(**canvas), screenPoint) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

Object* pressReceiverOf(Object* hit) {
    return nearestWith<PressHandler, ClickHandler>(hit);
}

std::optional<Vec2> findTapPoint(Object& object) {
    const Object* receiver =
        object.isActive() && dispatcher().isEnabled() ? intendedReceiver(object) : nullptr;
    const auto* control = receiver ? receiver->get<Selectable>() : nullptr;
    // A receiver without a Selectable passes; one whose Selectable refuses input has no tap point.
    if (!receiver || (control && !control->acceptsInput())) {
        return std::nullopt;
    }
    // A finger presses the middle of what it sees; whatever stands over that middle takes the press.
    const Box face = visiblePixels(faceOf(receiver->isInside(object) ? *receiver : object));
    const Vec2 middle = face.center();
    // Compares receivers, not the objects hit: a label that catches the pointer over a button's
    // middle still leads up to the button.
    if (face.isEmpty() || pressReceiverOf(objectAt(middle)) != receiver) {
        return std::nullopt;
    }
    return middle;
}

std::vector<Button*> tappableButtons() {
    std::vector<Button*> buttons = shownButtonsFromFront();
    // Each check hit-tests a point, so holding a HitTestSnapshot around this call saves walking
    // the canvases for every button.
    std::erase_if(buttons, [](const Button* button) { return !findTapPoint(button->object()); });
    return buttons;
}

Button* frontTappableButton(const std::function<bool(const Button&)>& wanted) {
    for (Button* button : shownButtonsFromFront()) {
        // The predicate comes first, so hit tests are spent only on buttons that it accepts.
        if (wanted(*button) && findTapPoint(button->object())) {
            return button;
        }
    }
    return nullptr;
}

} // namespace engine
