#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Slides its object along x and jumps back, for ever: a conveyor, if the art repeats over that distance.
class InfiniteTransformMover : public engine::Component {
public:
    static void describe(engine::Type<InfiniteTransformMover>& type);

    /// Call before its first frame.
    void Init(float start, float end, float seconds);
    /// Puts the object at its parent's origin and removes this component at once.
    void Detach();

private:
    void onFrame() override;
    void onDisable() override { sequence.kill(); }
    void setX(float x);

    float startPositionX = 0;
    float endPositionX = 0;
    float duration = 2;
    engine::Tween sequence;
};
