#pragma once

#include "core/animation/AnimationHelper.h"
#include "presentation/animator/SimpleAnimation.h"

// Kinds that carry an object from one world position to another. A curve that leaves 0..1 overshoots the
// ends.

/// A move that can be limited to one direction of play.
class DirectedMove : public TransformAnimation {
public:
    static void describe(engine::Type<DirectedMove>& type);

    void setDirection(bool forward) override { currentDirectionForward = forward; }

protected:
    bool shouldMove() const {
        return targetTransform && (currentDirectionForward ? playsForward : playsReverse);
    }
    bool isReversing() const { return !currentDirectionForward && playsReverse; }

private:
    bool playsForward = true;
    bool playsReverse = true;
    bool currentDirectionForward = true;
};

/// A directed move along an authored curve, which by default comes back in a straight line.
class CurvedMove : public DirectedMove {
public:
    static void describe(engine::Type<CurvedMove>& type);

protected:
    float amountOn(const engine::Curve& curve, float t) const;

    engine::Curve movementCurve;

private:
    bool playsLinearInReverse = true;
};

/// Moves between two objects, wherever they are at the moment.
class SimpleAnimationMoveToPosition : public CurvedMove {
public:
    static void describe(engine::Type<SimpleAnimationMoveToPosition>& type);

    void moveToTime(float t) override;

    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
};

/// Moves between two fixed points.
class SimpleAnimationMoveToWorldPosition : public CurvedMove {
public:
    static void describe(engine::Type<SimpleAnimationMoveToWorldPosition>& type);

    void moveToTime(float t) override;

    engine::Vec3 startPoint{0};
    engine::Vec3 endPoint{0};
};

/// Moves between two fixed points with a second curve for y.
class SimpleAnimationMoveToWorldPositionXY : public SimpleAnimationMoveToWorldPosition {
public:
    static void describe(engine::Type<SimpleAnimationMoveToWorldPositionXY>& type);

    void moveToTime(float t) override;

private:
    engine::Curve additionalAxisCurve;
};

/// Moves between two objects along the game's named curves, one for each direction.
class SimpleAnimationMoveToPositionWithCurveType : public DirectedMove {
public:
    static void describe(engine::Type<SimpleAnimationMoveToPositionWithCurveType>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    /// Where a reverse play ends, if not at the start point.
    engine::Ref<engine::Object> reverseStartPoint;
    AnimationCurveType forwardMovementCurve = AnimationCurveType::UIScalePop;
    AnimationCurveType reverseMovementCurve = AnimationCurveType::easeOut;
    /// Delays the curve by this fraction of the play, and so cuts off its end.
    float timeOffset = 0;
};

/// Moves between two objects with a curve for each axis, and keeps the depth.
class SimpleAnimationMoveToPositionXY : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationMoveToPositionXY>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> endPoint;
    engine::Curve xMovementCurve;
    engine::Curve yMovementCurve;
};

/// A hop: a move between two objects with an arc on top. The hopper sets the three objects before each play.
class SimpleAnimationMoveCharacter : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationMoveCharacter>& type);

    void moveToTime(float t) override;

    engine::Ref<engine::Object> characterTransform;
    engine::Ref<engine::Object> startTransform;
    engine::Ref<engine::Object> endTransform;
    /// The position last set.
    engine::Vec3 movePos{0};

private:
    engine::Curve movementCurve;
    engine::Curve yOffsetCurve;
};

/// Keeps `followTransform` on the target for as long as the play lasts.
class SimpleAnimationFollowPosition : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationFollowPosition>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Object> followTransform;
};

/// Slides a container until an object in it lies on a centre point. A reverse play does nothing.
class SimpleAnimationScrollToCenter : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationScrollToCenter>& type);

    void setDuration(float seconds) override;
    void setDirection(bool forward) override;
    void moveToTime(float t) override;

    engine::Ref<engine::Object> objectToPutInCenter;

private:
    void planScroll();

    engine::Ref<engine::Object> scrollContainer;
    engine::Ref<engine::Object> centerPoint;
    engine::Curve movementCurve;
    bool vertical = true;
    bool horizontal = false;
    bool currentDirectionForward = true;
    engine::Vec3 scrollStart{0};
    engine::Vec3 scrollDestination{0};
};
