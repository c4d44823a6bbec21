#pragma once

#include "presentation/animator/SimpleAnimation.h"

namespace engine {
class Body;
}

/// Brakes a body, by multiplying its velocity by the curve in every frame of the play.
class SimpleAnimationGateRigidBodyVelocity : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationGateRigidBodyVelocity>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Body> targetRigidbody;
    engine::Curve lerpCurve;
};
