#include "presentation/animator/kinds/SimpleAnimationGateRigidBodyVelocity.h"

#include "core/logging/ZDebug.h"
#include "engine/contacts/Body.h"

void SimpleAnimationGateRigidBodyVelocity::describe(
    engine::Type<SimpleAnimationGateRigidBodyVelocity>& type) {
    type.base<SimpleAnimation>();
    type.field("targetRigidbody", &SimpleAnimationGateRigidBodyVelocity::targetRigidbody);
    type.field("lerpCurve", &SimpleAnimationGateRigidBodyVelocity::lerpCurve);
}

void SimpleAnimationGateRigidBodyVelocity::moveToTime(float t) {
    if (targetRigidbody) {
        targetRigidbody->velocity *= lerpCurve(t);
    } else {
        ZDebug::LogError(
            "[SimpleAnimationGateRigidBodyVelocity] unassigned rigidbody on animation for object: {}",
            object().name());
    }
}
