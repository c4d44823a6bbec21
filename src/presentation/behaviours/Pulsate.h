#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

/// Scales its object along a curve to draw the eye, except on a weak device.
class Pulsate : public engine::Component {
public:
    static void describe(engine::Type<Pulsate>& type);

    void startAnimation() { doPlayAnimation = true; }
    /// Also sets the scale to 1.
    void stopAnimation();
    void restartAnimation();
    /// Makes the present scale the one that a relative pulse multiplies.
    void resetBaseScale() { theScale = object().localScale(); }

private:
    void onFirstFrame() override { doPlayAnimation = doPlayAnimation || pulsateOnStart; }
    void onFrame() override;

    engine::Curve scaleMagnitude;
    float speed = 1;
    bool pulsateOnStart = true;
    bool isLooping = false;
    bool relativeScale = false;

    float lerpValue = 0;
    bool doPlayAnimation = false;
    std::optional<engine::Vec3> theScale;
};
