/*
 * Finds the animator and the target object that an animation kind works with.
 */
#include "presentation/animator/SimpleAnimation.h"

#include "presentation/animator/SimpleAnimator.h"

void SimpleAnimation::describe(engine::Type<SimpleAnimation>& type) {
    type.field("getMyTransform", &SimpleAnimation::getMyTransform);
}

SimpleAnimator* SimpleAnimation::controllingAnimator() {
    // The result is kept once found; while there is no animator, later calls look again.
    if (!myController) {
        myController = object().get<SimpleAnimator>();
    }
    return myController;
}

void TransformAnimation::describe(engine::Type<TransformAnimation>& type) {
    type.base<SimpleAnimation>();
    type.field("targetTransform", &TransformAnimation::targetTransform);
}

engine::Object* TransformAnimation::chosenTarget() {
    // Overwrites the field itself, so that later direct reads see this object too.
    if (getMyTransform) {
        targetTransform = object();
    }
    return targetTransform;
}
