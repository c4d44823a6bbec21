/*
 * Holds small components that each copy one property from elsewhere onto an object: position,
 * scale, camera size, rotation or material. Most write in every frame. UnrelativeParentFollower
 * and ForceRotation wait for the late step, to act on what the frame has moved, and
 * ForceSetMaterial acts only on enabling.
 */
#include "presentation/followers/TransformLinks.h"

#include "core/logging/ZDebug.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Rect.h"

#include <glm/vector_relational.hpp>

using engine::Vec3;

namespace {

constexpr float smallestScaleWithShadow = 0.35f;

// Compares the squared distance, so vectors less than about 0.00001 apart count as equal.
bool differ(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) >= 1e-10f;
}

} // namespace

void UnrelativeParentFollower::describe(engine::Type<UnrelativeParentFollower>& type) {
    type.field("retainXAxis", &UnrelativeParentFollower::retainXAxis);
    type.field("retainYAxis", &UnrelativeParentFollower::retainYAxis);
    type.field("retainZAxis", &UnrelativeParentFollower::retainZAxis);
    type.field("fixScaleOnUnparent", &UnrelativeParentFollower::fixScaleOnUnparent);
    type.field("parent", &UnrelativeParentFollower::parent);
    type.field("disabled", &UnrelativeParentFollower::disabled);
    type.method("SetDisabled", &UnrelativeParentFollower::SetDisabled);
}

void UnrelativeParentFollower::onCreate() {
    if (!parent) {
        parent = object().parent();
    }
    if (disabled || !parent) {
        return;
    }
    // Measured in world space while the object still hangs under its old parent. One that is
    // disabled at creation stays a child and measures nothing.
    relativePosition = object().position() - parent->position();
    object().setParent(nullptr);
    if (fixScaleOnUnparent) {
        object().setLocalScale(Vec3(1));
    }
}

void UnrelativeParentFollower::onLateFrame() {
    if (disabled || !parent) {
        return;
    }
    // Mirrors the distance on each axis where the parent's scale is not positive, so a flipped
    // parent keeps the object on its matching side. A distance of (2, 1, 0) under a scale of (-1,
    // 1, 1) becomes (-2, 1, 0).
    const Vec3 mirrored =
        glm::mix(-relativePosition, relativePosition, glm::greaterThan(parent->localScale(), Vec3(0)));
    // True means that the axis follows the parent, the opposite of the same names in
    // DynamicAxisFollower.
    const glm::bvec3 follows{retainXAxis, retainYAxis, retainZAxis};
    object().setPosition(glm::mix(object().position(), parent->position() + mirrored, follows));
}

void ShadowFollowTransform::describe(engine::Type<ShadowFollowTransform>& type) {
    type.field("transformToFollow", &ShadowFollowTransform::transformToFollow);
    type.field("followTolerance", &ShadowFollowTransform::followTolerance);
    type.field("yPosScalar", &ShadowFollowTransform::yPosScalar);
}

void ShadowFollowTransform::onFrame() {
    if (!transformToFollow) {
        return;
    }
    const engine::Object& followed = transformToFollow->object();
    Vec3 position = object().localPosition();
    // The shadow lags sideways by a share of the distance: at 0.9, an element at x 100 has its
    // shadow at 90. Both are local positions, and y and z are left alone.
    position.x = followed.localPosition().x * followTolerance;
    object().setLocalPosition(position);

    const bool visible = followed.localScale().x >= smallestScaleWithShadow;
    // With a yPosScalar of 0.0065, a height of 40 gives 1 - 0.26 = 0.74. An element scaled to 0.3
    // is under the threshold, so its shadow gets a scale of 0.
    object().setLocalScale(Vec3(visible ? 1 - transformToFollow->anchoredPosition().y * yPosScalar : 0));
}

void ShareScale::describe(engine::Type<ShareScale>& type) {
    type.field("target", &ShareScale::target);
}

void ShareScale::onFrame() {
    if (target && differ(target->localScale(), object().localScale())) {
        object().setLocalScale(target->localScale());
    }
}

void SyncOrthoSize::describe(engine::Type<SyncOrthoSize>& type) {
    type.field("target", &SyncOrthoSize::target);
    type.field("thisCamera", &SyncOrthoSize::thisCamera);
}

void SyncOrthoSize::onFrame() {
    if (target && thisCamera) {
        thisCamera->setOrthographicSize(target->orthographicSize());
    }
}

void ForceRotation::describe(engine::Type<ForceRotation>& type) {
    type.field("rotation", &ForceRotation::rotation);
    type.field("local", &ForceRotation::local);
}

void ForceRotation::onLateFrame() {
    // Wrapping brings the angles into 0 to 360 before the comparison, so an object at -90 counts
    // as level with a rotation of 270 and is not written again.
    if (!differ(glm::mod(object().rotation(), 360.0f), rotation)) {
        return;
    }
    if (local) {
        object().setLocalRotation(rotation);
    } else {
        object().setRotation(rotation);
    }
}

void ForceSetMaterial::describe(engine::Type<ForceSetMaterial>& type) {
    type.field("mat", &ForceSetMaterial::mat);
    type.field("rendererComponent", &ForceSetMaterial::rendererComponent);
}

void ForceSetMaterial::onEnable() {
    if (!rendererComponent) {
        // The renderer that is found is kept, so later enablings skip the search.
        rendererComponent = object().get<engine::Renderer>();
    }
    if (!rendererComponent) {
        ZDebug::LogError("No material to override");
        return;
    }
    // The copy keeps changes made through this renderer away from others that use the same
    // material. An unset mat passes null on.
    rendererComponent->setMaterial(mat ? mat->copy() : nullptr);
}
