#pragma once

#include "engine/scene/Component.h"

class CharacterControl;

/// Stays at an offset from the team member in play.
class CharacterTransformFollower : public engine::Component {
public:
    static void describe(engine::Type<CharacterTransformFollower>& type);

private:
    void onFrame() override;

    engine::Vec3 offset{0};
};

/// The base of what follows a target late in each frame. A character control's figure, if there is one, is
/// the target.
class TargetFollower : public engine::Component {
public:
    static void describe(engine::Type<TargetFollower>& type);

    void SetDisabled(bool disable) { disabled = disable; }
    void SetTargetTransform(engine::Object* newTarget) { targetTransform = newTarget; }

    engine::Ref<CharacterControl> characterControl;
    /// The character control has just changed its figure.
    bool transformChangedLastFrame = false;

private:
    void onFrame() override;
    void onLateFrame() override;
    virtual engine::Vec3 positionFor(engine::Vec3 target) const = 0;

    engine::Ref<engine::Object> targetTransform;
    bool disabled = false;
};

/// Follows its target on some axes only.
class DynamicAxisFollower : public TargetFollower {
public:
    static void describe(engine::Type<DynamicAxisFollower>& type);

private:
    engine::Vec3 positionFor(engine::Vec3 target) const override;

    /// The axes on which it keeps its own place.
    bool retainXAxis = true;
    bool retainYAxis = true;
    bool retainZAxis = true;
};

/// Follows its target at an offset that goes with the way the character faces.
class RelativeFollower : public TargetFollower {
public:
    static void describe(engine::Type<RelativeFollower>& type);

private:
    engine::Vec3 positionFor(engine::Vec3 target) const override;

    /// For a character that faces left.
    engine::Vec3 offset{1, 0, 0};
    engine::Vec3 backwardOffset{0};
};
