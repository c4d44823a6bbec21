#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
class Renderer;
} // namespace engine

/// Leaves its parent on creation and keeps its distance from it, without taking on its rotation or scale.
class UnrelativeParentFollower : public engine::Component {
public:
    static void describe(engine::Type<UnrelativeParentFollower>& type);

    void SetDisabled(bool disable) { disabled = disable; }

private:
    void onCreate() override;
    void onLateFrame() override;

    /// The axes that follow the parent.
    bool retainXAxis = true;
    bool retainYAxis = true;
    bool retainZAxis = true;
    bool fixScaleOnUnparent = false;
    /// The object's own parent, when not set.
    engine::Ref<engine::Object> parent;
    bool disabled = false;
    engine::Vec3 relativePosition{0};
};

/// The shadow under an interface element. It shrinks as that rises, and vanishes while that is small.
class ShadowFollowTransform : public engine::Component {
public:
    static void describe(engine::Type<ShadowFollowTransform>& type);

private:
    void onFrame() override;

    engine::Ref<engine::Rect> transformToFollow;
    float followTolerance = 0.9f;
    float yPosScalar = 0.0065f;
};

/// Keeps the local scale of another object.
class ShareScale : public engine::Component {
public:
    static void describe(engine::Type<ShareScale>& type);

private:
    void onFrame() override;

    engine::Ref<engine::Object> target;
};

/// Keeps one camera at the zoom of another.
class SyncOrthoSize : public engine::Component {
public:
    static void describe(engine::Type<SyncOrthoSize>& type);

private:
    void onFrame() override;

    engine::Ref<engine::Camera> target;
    engine::Ref<engine::Camera> thisCamera;
};

/// Holds its object at one rotation, however its parents turn: the prizes of a turning wheel stay level.
class ForceRotation : public engine::Component {
public:
    static void describe(engine::Type<ForceRotation>& type);

private:
    /// After the tweens and animators of the frame have turned the parents.
    void onLateFrame() override;

    engine::Vec3 rotation{0};
    bool local = false;
};

/// Gives a renderer its own copy of a material each time it is enabled.
class ForceSetMaterial : public engine::Component {
public:
    static void describe(engine::Type<ForceSetMaterial>& type);

private:
    void onEnable() override;

    std::shared_ptr<engine::Material> mat;
    /// The object's own, when not set.
    engine::Ref<engine::Renderer> rendererComponent;
};
