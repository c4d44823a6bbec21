/*
 * Converts between world units and screen pixels through a `View` that is built afresh on each
 * call, so it follows the object and the screen size at once. Each camera adds itself to the
 * `Stage`, whose list `main` searches.
 */
#include "engine/render/Camera.h"

#include "engine/base/Services.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"

namespace engine {

void Camera::describe(Type<Camera>& type) {
    type.field("orthographicSize", &Camera::halfHeight);
    type.field("layers", &Camera::shownLayers);
    type.field("depth", &Camera::drawOrder);
    type.field("clearColor", &Camera::background);
    type.field("main", &Camera::isMain);
}

Camera::Camera() {
    service<Stage>().add(*this);
}

Camera* Camera::main() {
    for (Camera* camera : service<Stage>().cameras()) {
        // The list can hold null entries, hence the first test.
        if (camera && camera->isMain && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

View Camera::view() const {
    // Keeps a zero scale from being normalised and a zero or negative height from being divided
    // by.
    constexpr float tiny = 1e-4f;
    const Affine& placement = object().localToWorld();
    const Vec2 right = placement.x;
    const Vec2 screenSize = screen::size();
    // A screen 1080 pixels high with a half height of 5 gives 1080 / 10 = 108 pixels per unit on
    // both axes.
    return {.center = placement.origin,
            .right = glm::length(right) > tiny ? glm::normalize(right) : Vec2(1, 0),
            .zoom = Vec2(screenSize.y / (2 * std::max(halfHeight, tiny))),
            .screenSize = screenSize};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    return {view().toScreen(world), world.z - object().position().z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return {view().toWorld(point), point.z + object().position().z};
}

Vec3 Camera::screenToViewport(Vec3 point) {
    // The 1 leaves z as it is.
    return point / Vec3(screen::size(), 1);
}

Vec3 Camera::viewportToScreen(Vec3 point) {
    return point * Vec3(screen::size(), 1);
}

} // namespace engine
