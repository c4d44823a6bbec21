#pragma once

#include "engine/scene/Component.h"

/// Jitters an object in bursts, round the place where it stood when first started.
class Vibrate : public engine::Component {
public:
    static void describe(engine::Type<Vibrate>& type);

    void StartAnimation();
    void StopAnimation();

private:
    void onDisable() override { StopAnimation(); }
    engine::Routine jitter();
    void place(engine::Vec2 offset);

    engine::Ref<engine::Object> target;
    float loopTime = 1.5f;
    float timeBetweenLoops = 1;
    float vibrationMagnitude = 0.15f;

    bool firstTime = true;
    engine::Vec2 baseLocalPosition{0};
};
