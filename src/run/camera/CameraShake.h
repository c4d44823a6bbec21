#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "presentation/animator/ShakeParams.h"

/// Shakes the run's camera.
// TODO: the shake itself, its presets and the player's setting; they need the run's camera.
class CameraShake : public SingletonBehaviour<CameraShake> {
public:
    void TriggerShakeParams(ShakeType /*type*/) {}
    void shake(float /*strength*/, float /*duration*/) {}
};
