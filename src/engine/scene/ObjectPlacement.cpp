/*
 * Keeps an object's placement relative to its owner and works out the world placement on demand.
 * Setters store local values and call `markMoved`; `localToWorld` recomputes and caches the matrix
 * when the flag is set. World setters convert their argument through the owner's present
 * placement, so the world value is not kept when the owner moves later.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Rect.h"

namespace engine {
namespace {

bool isFlat(Vec3 angles) {
    return angles.x == 0 && angles.y == 0;
}

} // namespace

Vec3 Object::localPosition() const {
    return rectangle ? offset + Vec3(rectangle->anchorPoint(), 0) : offset;
}

void Object::setLocalPosition(Vec3 position) {
    offset = rectangle ? position - Vec3(rectangle->anchorPoint(), 0) : position;
    markMoved();
}

void Object::setLocalRotation(Vec3 rotation) {
    angles = rotation;
    markMoved();
}

void Object::setLocalScale(Vec3 newScale) {
    scale = newScale;
    markMoved();
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(owner ? owner->toLocal(position) : position);
}

Vec3 Object::rotation() const {
    const Vec3 inherited = owner ? owner->rotation() : Vec3(0);
    // Turns about z alone simply add up, so 350 and 20 give 370, unwrapped and without a trip
    // through matrices.
    if (inherited == Vec3(0) || (isFlat(inherited) && isFlat(angles))) {
        return inherited + angles;
    }
    return (Affine::rotation(inherited) * Affine::rotation(angles)).angles();
}

void Object::setRotation(Vec3 rotation) {
    const Vec3 inherited = owner ? owner->rotation() : Vec3(0);
    if (inherited == Vec3(0) || (isFlat(inherited) && isFlat(rotation))) {
        setLocalRotation(rotation - inherited);
    } else {
        setLocalRotation((Affine::rotation(inherited).reversed() * Affine::rotation(rotation)).angles());
    }
}

Vec3 Object::worldScale() const {
    return owner ? owner->worldScale() * scale : scale;
}

const Affine& Object::localToWorld() const {
    if (moved) {
        const Affine turn = Affine::rotation(angles);
        const Affine local{turn.x * scale.x, turn.y * scale.y, turn.z * scale.z, localPosition()};
        // Asking the owner also clears its flag, so an object brought up to date has no moved
        // owner above it. `markMoved` relies on that when it stops early.
        worldPlacement = owner ? owner->localToWorld() * local : local;
        moved = false;
    }
    return worldPlacement;
}

// Level by level and not through an inverse, which a scale of zero on any one axis would ruin for all three.
Vec3 Object::toLocal(Vec3 world) const {
    const Vec3 inParent = owner ? owner->toLocal(world) : world;
    // Undoes the placement in reverse: position, turn, then scale. With position x 10, no turn and
    // scale 2, an x of 14 becomes 2.
    Vec3 local = Affine::rotation(angles).reversed().direction(inParent - localPosition());
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    }
    return local;
}

void Object::markMoved() {
    // Everything below a moved object is marked already.
    if (!std::exchange(moved, true)) {
        for (const auto& child : childList) {
            child->markMoved();
        }
    }
}

} // namespace engine
