#include "presentation/animator/kinds/SwitchKinds.h"

#include "engine/render/VectorImage.h"
#include "engine/ui/Image.h"
#include "presentation/animator/SimpleAnimator.h"

namespace {

void switchObject(engine::Object* target, bool on) {
    if (target) {
        target->setActive(on);
    }
}

} // namespace

void SwitchAnimation::describe(engine::Type<SwitchAnimation>& type) {
    type.base<SimpleAnimation>();
    type.field("activationCurve", &SwitchAnimation::activationCurve);
}

void SimpleAnimationSVGSwap::describe(engine::Type<SimpleAnimationSVGSwap>& type) {
    type.base<SwitchAnimation>();
    type.field("targetSVGRenderer", &SimpleAnimationSVGSwap::targetSVGRenderer);
    type.field("defaultSVGImage", &SimpleAnimationSVGSwap::defaultSVGImage);
    type.field("swapSVGImage", &SimpleAnimationSVGSwap::swapSVGImage);
    type.field("doSwapSortingOrder", &SimpleAnimationSVGSwap::doSwapSortingOrder);
    type.field("defaultSortingOrder", &SimpleAnimationSVGSwap::defaultSortingOrder);
    type.field("swapSortingOrder", &SimpleAnimationSVGSwap::swapSortingOrder);
}

void SimpleAnimationSVGSwap::moveToFront() {
    moveToTime(0);
    hasSwapped = false;
}

void SimpleAnimationSVGSwap::moveToTime(float t) {
    const bool swap = !isBelowHalf(t);
    if (std::exchange(hasSwapped, swap) == swap || !targetSVGRenderer) {
        return;
    }
    targetSVGRenderer->setArt(swap ? swapSVGImage : defaultSVGImage);
    if (doSwapSortingOrder) {
        targetSVGRenderer->setSortingOrder(swap ? swapSortingOrder : defaultSortingOrder);
    }
}

void SimpleAnimationSVGUISwap::describe(engine::Type<SimpleAnimationSVGUISwap>& type) {
    type.base<SwitchAnimation>();
    type.field("targetSVGImage", &SimpleAnimationSVGUISwap::targetSVGImage);
    type.field("defaultSVGImage", &SimpleAnimationSVGUISwap::defaultSVGImage);
    type.field("swapSVGImage", &SimpleAnimationSVGUISwap::swapSVGImage);
}

void SimpleAnimationSVGUISwap::moveToTime(float t) {
    if (targetSVGImage) {
        targetSVGImage->setArt(isBelowHalf(t) ? defaultSVGImage : swapSVGImage);
    }
}

void SimpleAnimationActivator::describe(engine::Type<SimpleAnimationActivator>& type) {
    type.base<SwitchAnimation>();
    type.field("targetObject", &SimpleAnimationActivator::targetObject);
}

void SimpleAnimationActivator::moveToTime(float t) {
    switchObject(targetObject, isAboveHalf(t));
}

void SimpleAnimationActivateMultiple::describe(engine::Type<SimpleAnimationActivateMultiple>& type) {
    type.base<SwitchAnimation>();
    type.field("targetObjects", &SimpleAnimationActivateMultiple::targetObjects);
}

void SimpleAnimationActivateMultiple::moveToTime(float t) {
    for (engine::Object* target : targetObjects) {
        switchObject(target, isAboveHalf(t));
    }
}

void SimpleAnimationActivatorSwap::describe(engine::Type<SimpleAnimationActivatorSwap>& type) {
    type.base<SwitchAnimation>();
    type.field("targetObject01", &SimpleAnimationActivatorSwap::targetObject01);
    type.field("targetObject02", &SimpleAnimationActivatorSwap::targetObject02);
}

void SimpleAnimationActivatorSwap::moveToTime(float t) {
    switchObject(targetObject01, isAboveHalf(t));
    switchObject(targetObject02, !isAboveHalf(t));
}

void SimpleAnimationOnOff::describe(engine::Type<SimpleAnimationOnOff>& type) {
    type.base<SimpleAnimation>();
    type.field("state", &SimpleAnimationOnOff::state);
    type.field("targetObject", &SimpleAnimationOnOff::targetObject);
}

void SimpleAnimationOnOff::moveToTime(float /*t*/) {
    switchObject(targetObject, state);
}

void SimpleAnimationPauseAnotherAnimator::describe(engine::Type<SimpleAnimationPauseAnotherAnimator>& type) {
    type.base<SimpleAnimation>();
    type.field("targetAnimator", &SimpleAnimationPauseAnotherAnimator::targetAnimator);
    type.field("pauseCurve", &SimpleAnimationPauseAnotherAnimator::pauseCurve);
}

void SimpleAnimationPauseAnotherAnimator::moveToTime(float t) {
    const bool shouldPlay = pauseCurve(t) > 0.5f;
    if (!targetAnimator || targetAnimator->animationIsPlaying() == shouldPlay) {
        return;
    }
    if (shouldPlay) {
        targetAnimator->restartAnimation(true);
    } else {
        targetAnimator->stopAndMoveToFront();
    }
}
