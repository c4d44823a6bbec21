#pragma once

#include "engine/scene/Component.h"

/// Jolts its object about its resting place. All shakers share one jolt, whatever the player's shake setting.
class CameraShaker : public engine::Component {
public:
    /// `shakeStrength` is the greatest offset on each axis.
    static void ShakeCamera(engine::Vec2 shakeStrength, float shakeDuration);

private:
    void onCreate() override;
    void onFrame() override;

    engine::Vec3 originalPosition{0};
    bool isDisplaced = false;
};
