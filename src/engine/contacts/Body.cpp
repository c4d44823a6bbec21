/*
 * Carries an object along by its velocity on each fixed step, leaving its depth unchanged.
 */
#include "engine/contacts/Body.h"

namespace engine {

void Body::describe(Type<Body>& type) {
    type.field("velocity", &Body::velocity);
}

void Body::push(Vec2 amount, PushMode mode) {
    // A force of 60 adds 1 to the velocity per call, whatever the time scale.
    velocity += mode == PushMode::Force ? amount * static_cast<float>(time::stepSeconds) : amount;
}

void Body::onFixedStep() {
    if (velocity != Vec2(0)) {
        object().setPosition(object().position() + Vec3(velocity * time::delta(), 0));
    }
}

} // namespace engine
