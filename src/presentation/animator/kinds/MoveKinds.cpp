/*
 * Moves objects between two places, with curves that turn the animator's time into the share of
 * the way. In a reverse play the time itself falls from 1 to 0, so start and end keep their roles,
 * and some kinds then use another curve or start. Places given as objects are read again on each
 * call, so they may move during the play. The scrolling kind instead plans its two positions
 * beforehand, and does so again whenever its duration or direction is set.
 */
#include "presentation/animator/kinds/MoveKinds.h"

using engine::Vec3;

namespace {

void placeBetween(engine::Object& target, Vec3 start, Vec3 end, float xAmount, float yAmount) {
    // The target keeps its own z. From (0, 0) to (10, 4), the amounts 0.5 and 0.25 give (5, 1).
    target.setPosition(
        {engine::mix(start.x, end.x, xAmount), engine::mix(start.y, end.y, yAmount), target.position().z});
}

} // namespace

void DirectedMove::describe(engine::Type<DirectedMove>& type) {
    type.base<TransformAnimation>();
    type.field("playsForward", &DirectedMove::playsForward);
    type.field("playsReverse", &DirectedMove::playsReverse);
}

void CurvedMove::describe(engine::Type<CurvedMove>& type) {
    type.base<DirectedMove>();
    type.field("movementCurve", &CurvedMove::movementCurve);
    type.field("playsLinearInReverse", &CurvedMove::playsLinearInReverse);
}

float CurvedMove::amountOn(const engine::Curve& curve, float t) const {
    // The linear case is clamped because `t` may stray a little outside 0 to 1, and 1.05 becomes
    // 1. The curve gets `t` as it comes.
    return isReversing() && playsLinearInReverse ? engine::clamp01(t) : curve(t);
}

void SimpleAnimationMoveToPosition::describe(engine::Type<SimpleAnimationMoveToPosition>& type) {
    type.base<CurvedMove>();
    type.field("startPoint", &SimpleAnimationMoveToPosition::startPoint);
    type.field("endPoint", &SimpleAnimationMoveToPosition::endPoint);
}

void SimpleAnimationMoveToPosition::moveToTime(float t) {
    // If either point is missing, the target stays where it is.
    if (shouldMove() && startPoint && endPoint) {
        targetTransform->setPosition(
            engine::mix(startPoint->position(), endPoint->position(), amountOn(movementCurve, t)));
    }
}

void SimpleAnimationMoveToWorldPosition::describe(engine::Type<SimpleAnimationMoveToWorldPosition>& type) {
    type.base<CurvedMove>();
    type.field("startPoint", &SimpleAnimationMoveToWorldPosition::startPoint);
    type.field("endPoint", &SimpleAnimationMoveToWorldPosition::endPoint);
}

void SimpleAnimationMoveToWorldPosition::moveToTime(float t) {
    if (shouldMove()) {
        // Both points are stored positions, so there are no objects to check. The blend covers z
        // too, unlike in the XY kind below.
        targetTransform->setPosition(engine::mix(startPoint, endPoint, amountOn(movementCurve, t)));
    }
}

void SimpleAnimationMoveToWorldPositionXY::describe(
    engine::Type<SimpleAnimationMoveToWorldPositionXY>& type) {
    type.base<SimpleAnimationMoveToWorldPosition>();
    type.field("additionalAxisCurve", &SimpleAnimationMoveToWorldPositionXY::additionalAxisCurve);
}

void SimpleAnimationMoveToWorldPositionXY::moveToTime(float t) {
    if (shouldMove()) {
        // `movementCurve` now drives x alone and `additionalAxisCurve` drives y, so the path can
        // bend. Both go through `amountOn`, so `playsLinearInReverse` straightens the two axes
        // together.
        placeBetween(*targetTransform, startPoint, endPoint, amountOn(movementCurve, t),
                     amountOn(additionalAxisCurve, t));
    }
}

void SimpleAnimationMoveToPositionWithCurveType::describe(
    engine::Type<SimpleAnimationMoveToPositionWithCurveType>& type) {
    using Self = SimpleAnimationMoveToPositionWithCurveType;
    type.base<DirectedMove>();
    type.field("startPoint", &Self::startPoint);
    type.field("endPoint", &Self::endPoint);
    type.field("reverseStartPoint", &Self::reverseStartPoint);
    type.field("forwardMovementCurve", &Self::forwardMovementCurve);
    type.field("reverseMovementCurve", &Self::reverseMovementCurve);
    type.field("timeOffset", &Self::timeOffset);
}

void SimpleAnimationMoveToPositionWithCurveType::moveToTime(float t) {
    const AnimationHelper* helper = AnimationHelper::instance();
    // The curves come from the helper, so without it the call logs and leaves the target where it
    // is.
    if (!helper) {
        ZDebug::LogError(
            "[SimpleAnimationMoveToPositionWithCurveType] AnimationHelper.instance is null. What? "
            "How? Was called on GameObject named '{}'",
            object().name());
        return;
    }
    const engine::Curve& curve =
        helper->curveWithType(isReversing() ? reverseMovementCurve : forwardMovementCurve);
    // The separate start for reverse plays is optional, and `startPoint` stands in when it is not
    // set. With a rising curve, the falling time takes the target from `endPoint` back to this
    // place.
    const engine::Object* from = isReversing() && reverseStartPoint ? reverseStartPoint : startPoint;
    if (shouldMove() && from && endPoint) {
        // The offset is a fraction of the play, not seconds: with 0.2, time 0.5 reads the curve at
        // 0.3. A negative offset counts as 0.
        targetTransform->setPosition(
            engine::mix(from->position(), endPoint->position(), curve(t - std::max(timeOffset, 0.0f))));
    }
}

void SimpleAnimationMoveToPositionXY::describe(engine::Type<SimpleAnimationMoveToPositionXY>& type) {
    type.base<TransformAnimation>();
    type.field("startPoint", &SimpleAnimationMoveToPositionXY::startPoint);
    type.field("endPoint", &SimpleAnimationMoveToPositionXY::endPoint);
    type.field("xMovementCurve", &SimpleAnimationMoveToPositionXY::xMovementCurve);
    type.field("yMovementCurve", &SimpleAnimationMoveToPositionXY::yMovementCurve);
}

void SimpleAnimationMoveToPositionXY::moveToTime(float t) {
    if (targetTransform && startPoint && endPoint) {
        // Each axis has a curve of its own, read the same way in both directions.
        placeBetween(*targetTransform, startPoint->position(), endPoint->position(), xMovementCurve(t),
                     yMovementCurve(t));
    }
}

void SimpleAnimationMoveCharacter::describe(engine::Type<SimpleAnimationMoveCharacter>& type) {
    type.base<SimpleAnimation>();
    type.field("characterTransform", &SimpleAnimationMoveCharacter::characterTransform);
    type.field("startTransform", &SimpleAnimationMoveCharacter::startTransform);
    type.field("endTransform", &SimpleAnimationMoveCharacter::endTransform);
    type.field("movementCurve", &SimpleAnimationMoveCharacter::movementCurve);
    type.field("yOffsetCurve", &SimpleAnimationMoveCharacter::yOffsetCurve);
}

void SimpleAnimationMoveCharacter::moveToTime(float t) {
    if (characterTransform && startTransform && endTransform) {
        movePos = engine::mix(startTransform->position(), endTransform->position(), movementCurve(t));
        // The offset comes on top of the blended height, which allows a hop: halfway between
        // heights 0 and 4, an offset of 3 gives 5.
        movePos.y += yOffsetCurve(t);
        characterTransform->setPosition(movePos);
    }
}

void SimpleAnimationFollowPosition::describe(engine::Type<SimpleAnimationFollowPosition>& type) {
    type.base<TransformAnimation>();
    type.field("followTransform", &SimpleAnimationFollowPosition::followTransform);
}

void SimpleAnimationFollowPosition::moveToTime(float /*t*/) {
    if (followTransform && targetTransform) {
        // Here `targetTransform` is the object that is followed and `followTransform` the one that
        // moves, whereas the other kinds move their target. The position is copied outright, so
        // the time plays no part.
        followTransform->setPosition(targetTransform->position());
    }
}

void SimpleAnimationScrollToCenter::describe(engine::Type<SimpleAnimationScrollToCenter>& type) {
    type.base<SimpleAnimation>();
    type.field("scrollContainer", &SimpleAnimationScrollToCenter::scrollContainer);
    type.field("objectToPutInCenter", &SimpleAnimationScrollToCenter::objectToPutInCenter);
    type.field("centerPoint", &SimpleAnimationScrollToCenter::centerPoint);
    type.field("movementCurve", &SimpleAnimationScrollToCenter::movementCurve);
    type.field("vertical", &SimpleAnimationScrollToCenter::vertical);
    type.field("horizontal", &SimpleAnimationScrollToCenter::horizontal);
}

void SimpleAnimationScrollToCenter::setDuration(float seconds) {
    duration = seconds;
    // The animator sets the duration before each jump to the front or the end, so the plan then
    // starts from wherever the container lies.
    planScroll();
}

void SimpleAnimationScrollToCenter::setDirection(bool forward) {
    // A restart need not jump to the front first, but it does set the direction, so planning here
    // gives such a play a fresh start position too.
    currentDirectionForward = forward;
    planScroll();
}

void SimpleAnimationScrollToCenter::moveToTime(float t) {
    // A reverse play leaves the container where it is.
    if (currentDirectionForward && scrollContainer) {
        scrollContainer->setLocalPosition(engine::mix(scrollStart, scrollDestination, movementCurve(t)));
    }
}

void SimpleAnimationScrollToCenter::planScroll() {
    if (!scrollContainer) {
        return;
    }
    // Start and destination begin equal, so if the object or the centre point is missing, the
    // scroll stays in place.
    scrollStart = scrollDestination = scrollContainer->localPosition();
    if (!objectToPutInCenter || !centerPoint) {
        return;
    }
    // Turns a world offset into the container's local units. Subtracting the converted origin
    // cancels the container's position: for an unscaled, unturned container at height 10, an
    // offset of 3 gives -7 minus -10, which is 3.
    const auto inContainer = [this](float x, float y) {
        return scrollContainer->toLocal({x, y, 0}) - scrollContainer->toLocal(Vec3(0));
    };
    const Vec3 gap = centerPoint->position() - objectToPutInCenter->position();
    // An axis that is not switched on keeps its start coordinate.
    if (vertical) {
        scrollDestination.y += inContainer(0, gap.y).y;
    }
    if (horizontal) {
        scrollDestination.x += inContainer(gap.x, vertical ? gap.y : 0).x;
    }
}
