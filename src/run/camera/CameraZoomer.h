#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

/// Eases the run's camera to another orthographic size and back. Without a zoomer nothing happens.
class CameraZoomer : public SingletonBehaviour<CameraZoomer> {
public:
    static void SetZoom(float size, float duration);
    /// Back to the size at the start of the run.
    static void ResetZoom(float duration);

private:
    void registerSelf() override;

    engine::Ref<engine::Camera> cam;
    float originalZoom = 0;
    engine::Tween zoom;
};
