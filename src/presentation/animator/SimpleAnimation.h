#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

class SimpleAnimator;

/// The base of the kinds that a `SimpleAnimator` drives. Each turns a time from 0 to 1 into one effect.
class SimpleAnimation : public engine::Component {
public:
    static void describe(engine::Type<SimpleAnimation>& type);

    /// The animator on the same object.
    virtual SimpleAnimator* controllingAnimator();
    virtual void setDuration(float seconds) { duration = seconds; }
    /// Called at least whenever a play starts.
    virtual void setDirection(bool /*forward*/) {}
    virtual void moveToFront() { moveToTime(0); }
    virtual void moveToEnd() { moveToTime(1); }
    /// The animator's time curve may take `t` a little outside 0 to 1.
    virtual void moveToTime(float /*t*/) {}

    /// Asks a kind with a target object to take its own object instead.
    bool getMyTransform = false;
    float duration = 0;

private:
    engine::Ref<SimpleAnimator> myController;
};

/// A kind that moves, turns or scales one object.
class TransformAnimation : public SimpleAnimation {
public:
    static void describe(engine::Type<TransformAnimation>& type);

    engine::Ref<engine::Object> targetTransform;

protected:
    /// The target, after honouring `getMyTransform`.
    engine::Object* chosenTarget();
};

/// A curve with fewer than two keys counts as left out.
inline bool isPresent(const engine::Curve& curve) {
    return curve.keyCount() >= 2;
}

inline float valueOr(const engine::Curve& curve, float t, float fallback) {
    return isPresent(curve) ? curve(t) : fallback;
}
