#pragma once

#include "presentation/animator/SimpleAnimation.h"

/// Sets the target's local angle about z, in degrees.
class SimpleAnimationRotation : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationRotation>& type);

    void moveToTime(float t) override;

private:
    engine::Curve zRotation;
    std::optional<engine::Vec3> oilers;
};

/// Turns the target about z from the angle at which it started.
class SimpleAnimationRotationRelative : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationRotationRelative>& type);

    void moveToTime(float t) override;

private:
    void onFirstFrame() override { rememberStart(); }
    void rememberStart();

    engine::Curve zRotation;
    std::optional<engine::Vec3> initialRotation;
};
