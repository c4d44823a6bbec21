#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

/// Floats its object on a sine wave along each axis.
class VXFloatyNoRotation : public engine::Component {
public:
    static void describe(engine::Type<VXFloatyNoRotation>& type);

    /// Switching the motion off puts the object at its parent's origin.
    virtual void activateSecondaryMovement(bool isActive);

protected:
    void onFirstFrame() override;
    void onFrame() override;

    /// Keeps copies that stand together out of step.
    bool randomTweakage = true;
    bool enableSecondaryMovement = true;
    float phase = 0;

private:
    engine::Vec3 speed{1};
    engine::Vec3 magnitude{1};
    engine::Vec3 restPosition{0};
};

/// Floats and also rocks its object, except on a weak device.
class VXFloaty : public VXFloatyNoRotation {
public:
    static void describe(engine::Type<VXFloaty>& type);

    void activateSecondaryMovement(bool isActive) override;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void tilt(float angle);

    float rotationSpeed = 0;
    float rotationMagnitude = 0;
    /// Rocks round the angle that the object started with, not round 0.
    bool enableBaseRoation = false;
    bool disableRotation = false;
    engine::Vec3 restRotation{0};
};

/// Turns its object steadily about an axis.
class VXSpinner : public engine::Component {
public:
    static void describe(engine::Type<VXSpinner>& type);

    /// Back to the rotation that it started with.
    void reset() { object().setLocalRotation(startingRotations); }

private:
    void onFirstFrame() override;
    void onFrame() override { turn(speed * engine::time::delta()); }
    void turn(float angle);

    /// Degrees a second.
    float speed = -10;
    engine::Vec3 axis{0, 0, 1};
    bool randomAxis = false;
    bool randomSpeed = false;
    bool randomStart = true;
    bool spaceSelf = true;
    engine::Vec3 startingRotations{0};
};

/// Sets its object's angle from a curve over time. A looping curve makes it flap.
class VXWingFlappy : public engine::Component {
public:
    static void describe(engine::Type<VXWingFlappy>& type);

private:
    void onFrame() override;

    engine::Curve zRotation;
    float time = 0;
};

/// Bobs its object above its parent's origin, along a curve that starts anew with each enabling.
class AttentionAnimation : public engine::Component {
public:
    static void describe(engine::Type<AttentionAnimation>& type);

    bool animationShouldPlay = true;

private:
    void onEnable() override { theTime = 0; }
    void onFrame() override;

    engine::Curve yOffset;
    float speed = 1;
    float theTime = 0;
};
