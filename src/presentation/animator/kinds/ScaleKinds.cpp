#include "presentation/animator/kinds/ScaleKinds.h"

#include "core/files/SystemHelper.h"

using engine::Vec3;

void SimpleAnimationScale::describe(engine::Type<SimpleAnimationScale>& type) {
    type.base<TransformAnimation>();
    type.field("scaleAll", &SimpleAnimationScale::scaleAll);
    type.method("testButton", &SimpleAnimationScale::testButton);
}

void SimpleAnimationScale::moveToTime(float t) {
    if (engine::Object* target = chosenTarget()) {
        target->setLocalScale(Vec3(valueOr(scaleAll, t, 1)));
    }
}

void SimpleAnimationScale::testButton() const {
    ZDebug::LogPink("MALLET BUTTON PRESSED");
}

void SimpleAnimationScaleXY::describe(engine::Type<SimpleAnimationScaleXY>& type) {
    type.base<TransformAnimation>();
    type.field("xScale", &SimpleAnimationScaleXY::xScale);
    type.field("yScale", &SimpleAnimationScaleXY::yScale);
}

void SimpleAnimationScaleXY::moveToTime(float t) {
    if (targetTransform) {
        const Vec3 scale = targetTransform->localScale();
        targetTransform->setLocalScale({valueOr(xScale, t, scale.x), valueOr(yScale, t, scale.y), scale.z});
    }
}

engine::Object* RelativeScaleAnimation::preparedTarget() {
    if (!std::exchange(wasUsed, true)) {
        takeBase();
    }
    return targetTransform;
}

void RelativeScaleAnimation::takeBase() {
    if (const engine::Object* target = chosenTarget()) {
        initialScale = target->localScale();
    }
}

void SimpleAnimationScaleRelative::describe(engine::Type<SimpleAnimationScaleRelative>& type) {
    type.base<TransformAnimation>();
    type.field("scaleAll", &SimpleAnimationScaleRelative::scaleAll);
}

void SimpleAnimationScaleRelative::moveToTime(float t) {
    engine::Object* target = preparedTarget();
    if (!isPresent(scaleAll)) {
        ZDebug::LogError("[SimpleAnimationScaleRelative] Scale All AnimationCurve on GameObject named '{}' "
                         "doesn't have enough keys",
                         object().name());
    } else if (target) {
        target->setLocalScale(initialScale * scaleAll(t));
    }
}

void SimpleAnimationScaleXYRelative::describe(engine::Type<SimpleAnimationScaleXYRelative>& type) {
    type.base<TransformAnimation>();
    type.field("xScale", &SimpleAnimationScaleXYRelative::xScale);
    type.field("yScale", &SimpleAnimationScaleXYRelative::yScale);
}

void SimpleAnimationScaleXYRelative::moveToTime(float t) {
    if (engine::Object* target = preparedTarget()) {
        const Vec3 scale = target->localScale();
        target->setLocalScale({isPresent(xScale) ? initialScale.x * xScale(t) : scale.x,
                               isPresent(yScale) ? initialScale.y * yScale(t) : scale.y, scale.z});
    }
}

void SimpleAnimationScaleCurveType::describe(engine::Type<SimpleAnimationScaleCurveType>& type) {
    type.base<TransformAnimation>();
    type.field("forwardScaleCurve", &SimpleAnimationScaleCurveType::forwardScaleCurve);
    type.field("reverseScaleCurve", &SimpleAnimationScaleCurveType::reverseScaleCurve);
    type.field("swapCurvesOnReverse", &SimpleAnimationScaleCurveType::swapCurvesOnReverse);
    type.field("timeOffset", &SimpleAnimationScaleCurveType::timeOffset);
    type.field("scaleOffset", &SimpleAnimationScaleCurveType::scaleOffset);
}

void SimpleAnimationScaleCurveType::moveToTime(float t) {
    const AnimationCurveType shape =
        !playingForward && swapCurvesOnReverse ? reverseScaleCurve : forwardScaleCurve;
    if (engine::Object* target = chosenTarget()) {
        const engine::Curve& curve = AnimationHelper::instance()->curveWithType(shape);
        target->setLocalScale(Vec3(curve(t - std::max(timeOffset, 0.0f)) * scaleOffset));
    }
}

void SimpleAnimationBoing::describe(engine::Type<SimpleAnimationBoing>& type) {
    type.base<TransformAnimation>();
    type.field("scaleAllForward", &SimpleAnimationBoing::scaleAllForward);
    type.field("scaleAllReverse", &SimpleAnimationBoing::scaleAllReverse);
    type.field("deactivateAuto", &SimpleAnimationBoing::deactivateAuto);
    type.field("scaleThreshold", &SimpleAnimationBoing::scaleThreshold);
}

void SimpleAnimationBoing::setDirection(bool forward) {
    direction = forward;
    firstPass = true;
    if (targetTransform) {
        targetTransform->setActive(true);
    }
}

void SimpleAnimationBoing::moveToTime(float t) {
    if (!targetTransform) {
        return;
    }
    const float before = targetTransform->localScale().x;
    const float scale = valueOr(direction ? scaleAllForward : scaleAllReverse, t, 1);
    if (!std::exchange(firstPass, false) && deactivateAuto) {
        if (before < scaleThreshold && scale >= scaleThreshold) {
            targetTransform->setActive(true);
        } else if (before > scaleThreshold && scale <= scaleThreshold) {
            targetTransform->setActive(false);
        }
    }
    targetTransform->setLocalScale(Vec3(scale));
}

void SimpleAnimationBoing::dumpCurves() const {
    ZDebug::Log("{}", SystemHelper::animationCurveToString(scaleAllForward.keys()));
    ZDebug::Log("{}", SystemHelper::animationCurveToString(scaleAllReverse.keys()));
}
