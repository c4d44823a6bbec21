#pragma once

#include "engine/scene/Component.h"

/// Tracks where a cloud appeared and which way it drifts, for whatever draws it.
class CloudMovementEffects : public engine::Component {
public:
    /// Where it was when last enabled.
    engine::Vec2 worldOffset() const { return origin; }
    engine::Vec2 travelDirection() const { return heading; }

private:
    static constexpr engine::Vec2 restingHeading{1, 0.5f};

    void onEnable() override { origin = object().position(); }

    void onFrame() override {
        const engine::Vec3 step = object().position() - lastPos;
        lastPos = object().position();
        heading = glm::length(step) > 0.00001f ? engine::Vec2(glm::normalize(step)) : restingHeading;
    }

    engine::Vec2 origin{0};
    engine::Vec2 heading = restingHeading;
    engine::Vec3 lastPos{0};
};
