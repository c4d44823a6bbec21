/*
 * Feeds a cloud's position and heading to its material as shader parameters, the first at each
 * enabling and the second every frame.
 */
#include "presentation/behaviours/CloudMovementEffects.h"

#include "engine/render/VectorImage.h"

void CloudMovementEffects::describe(engine::Type<CloudMovementEffects>& type) {
    type.field("myMaterial", &CloudMovementEffects::myMaterial);
}

void CloudMovementEffects::onEnable() {
    if (!myMaterial) {
        if (const auto* image = object().findInChildren<engine::VectorImage>()) {
            myMaterial = image->material();
        }
    }
    if (myMaterial) {
        // Read once per enabling, so _WorldOffset stays put while the cloud drifts.
        const engine::Vec3 place = object().position();
        myMaterial->set("_WorldOffset", glm::vec4(place.x, place.y, 0, 0));
    }
}

void CloudMovementEffects::onFrame() {
    // The length test below keeps a still cloud from normalising a zero vector.
    const engine::Vec3 step = object().position() - lastPos;
    lastPos = object().position();
    // At rest it leans the way the sky's wind blows.
    const engine::Vec2 heading =
        glm::length(step) > 0.00001f ? engine::Vec2(glm::normalize(step)) : engine::Vec2(1, 0.5f);
    if (myMaterial) {
        myMaterial->set("_TravelDir", glm::vec4(heading, 0, 0));
    }
}
