#include "presentation/animator/kinds/OffsetKinds.h"

#include "engine/base/Random.h"

using engine::Vec3;

void OffsetAnimation::describe(engine::Type<OffsetAnimation>& type) {
    type.base<TransformAnimation>();
    type.field("xOffset", &OffsetAnimation::xOffset);
    type.field("yOffset", &OffsetAnimation::yOffset);
}

Vec3 OffsetAnimation::offsetFrom(Vec3 base, Vec3 rest, float t) const {
    return {isPresent(xOffset) ? base.x + xOffset(t) : rest.x,
            isPresent(yOffset) ? base.y + yOffset(t) : rest.y, rest.z};
}

void SimpleAnimationPosition::moveToTime(float t) {
    if (targetTransform) {
        pos = offsetFrom(Vec3(0), pos.value_or(targetTransform->localPosition()), t);
        targetTransform->setLocalPosition(*pos);
    }
}

void SimpleAnimationPositionRelative::describe(engine::Type<SimpleAnimationPositionRelative>& type) {
    type.base<OffsetAnimation>();
    type.field("updateBasePositionEveryEnable",
               &SimpleAnimationPositionRelative::updateBasePositionEveryEnable);
    type.method("SetInitialPos", &SimpleAnimationPositionRelative::SetInitialPos);
}

void SimpleAnimationPositionRelative::moveToTime(float t) {
    if (!initialPos) {
        refreshBase();
    }
    if (targetTransform) {
        pos = offsetFrom(*initialPos, pos, t);
        targetTransform->setLocalPosition(pos);
    }
}

void SimpleAnimationPositionRelative::SetInitialPos() {
    if (const engine::Object* target = chosenTarget()) {
        initialPos = target->localPosition();
    }
}

void SimpleAnimationPositionRelative::refreshBase() {
    if (updateBasePositionEveryEnable || !initialPos) {
        SetInitialPos();
    }
    if (targetTransform) {
        pos = targetTransform->localPosition();
    }
}

void SimpleAnimationAdjustPosition::moveToTime(float t) {
    if (engine::Object* target = chosenTarget()) {
        initialPos = initialPos.value_or(target->localPosition());
        target->setLocalPosition(offsetFrom(*initialPos, target->localPosition(), t));
    }
}

void SimpleAnimationShake::describe(engine::Type<SimpleAnimationShake>& type) {
    type.base<SimpleAnimation>();
    type.field("magnitude", &SimpleAnimationShake::magnitude);
}

void SimpleAnimationShake::moveToTime(float /*t*/) {
    displace(engine::random::insideUnitSphere() * magnitude);
}

void SimpleAnimationShake::displace(Vec3 shakePosition) {
    basePosition = basePosition.value_or(object().position());
    object().setPosition(*basePosition + shakePosition);
}
