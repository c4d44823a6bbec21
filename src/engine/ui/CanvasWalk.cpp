/*
 * Gathers what a canvas's contents inherit: clip, fade, greying, pointer blocking and the shift of
 * a sunk face. `above` collects it from the canvas's ancestors, then the walk calls `enter` once
 * per object on the way down. The walk passes the state by value, so one branch does not affect
 * its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/scene/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine {

Surroundings Surroundings::above(const Canvas& canvas) {
    Surroundings result;
    const auto enterDownTo = [&](const auto& self, const Object* object) -> void {
        if (object) {
            // Parents go first, since a face shifts only once its button has been entered.
            self(self, object->parent());
            result.enter(*object, canvas);
        }
    };
    enterDownTo(enterDownTo, canvas.object().parent());
    result.clip.reset();
    result.oval.reset();
    return result;
}

bool Surroundings::enter(const Object& object, const Canvas& canvas) {
    bool belongs = true;
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        if (component == object.rect() || component == &canvas) {
            continue;
        }
        // Comes before the enabled check, so even a disabled inner canvas keeps its subtree out of
        // this walk.
        if (typeid(*component) == typeid(Canvas)) {
            belongs = false;
        } else if (!component->isEnabled()) {
            continue;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            alpha *= group->alpha();
            catchesPointer = catchesPointer && group->blocksHits();
        } else if (const auto* control = dynamic_cast<const Selectable*>(component)) {
            grey = grey || control->looksDisabled();
            if (const auto* button = dynamic_cast<const Button*>(control); button && button->depth() != 0) {
                sinkingFace = button->face();
                // Scales with the button: at twice the size, a depth of 14 moves the face 28 world
                // units down.
                faceShift = Vec2(object.localToWorld().y) * -button->depth();
            }
        } else if (object.rect() && dynamic_cast<const Mask*>(component)) {
            const Box bounds = object.rect()->worldBounds();
            clip = clip ? clip->intersection(bounds) : bounds;
            if (static_cast<const Mask*>(component)->isRound()) {
                oval = bounds;
            }
        }
    }
    // Follows the loop so that a button can be its own face.
    if (&object == sinkingFace) {
        shift += faceShift;
    }
    return belongs;
}

} // namespace engine
