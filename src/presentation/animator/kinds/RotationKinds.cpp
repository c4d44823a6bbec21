#include "presentation/animator/kinds/RotationKinds.h"

void SimpleAnimationRotation::describe(engine::Type<SimpleAnimationRotation>& type) {
    type.base<TransformAnimation>();
    type.field("zRotation", &SimpleAnimationRotation::zRotation);
}

void SimpleAnimationRotation::moveToTime(float t) {
    if (engine::Object* target = chosenTarget()) {
        oilers = oilers.value_or(target->localRotation());
        oilers->z = valueOr(zRotation, t, oilers->z);
        target->setLocalRotation(*oilers);
    }
}

void SimpleAnimationRotationRelative::describe(engine::Type<SimpleAnimationRotationRelative>& type) {
    type.base<TransformAnimation>();
    type.field("zRotation", &SimpleAnimationRotationRelative::zRotation);
}

void SimpleAnimationRotationRelative::moveToTime(float t) {
    // A play may start before the first frame, and must not take its own first pose for the base.
    rememberStart();
    if (targetTransform) {
        const engine::Vec3 angles = targetTransform->localRotation();
        targetTransform->setLocalRotation({angles.x, angles.y, initialRotation->z + zRotation(t)});
    }
}

void SimpleAnimationRotationRelative::rememberStart() {
    if (!initialRotation && targetTransform) {
        initialRotation = targetTransform->localRotation();
    }
}
