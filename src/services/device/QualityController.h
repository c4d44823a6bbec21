#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"

namespace engine {
class Animator;
}

/// Sets the engine's quality level to suit the device.
class QualityController : public SingletonBehaviour<QualityController> {
public:
    void Bootstrap() { SetQualityLevel(); }
    void SetQualityLevel();
    static bool IsLowQualityDevice();
    static void DebugQueryDeviceInfo();
};

/// The boot step of the `QualityController`.
class QualityControllerBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
};

/// Sets the flag "isDisabled" of a decorative animator on a weak device.
class QualityControlDisableAnim : public engine::Component {
public:
    static void describe(engine::Type<QualityControlDisableAnim>& type);

private:
    void onEnable() override;

    /// The object's own, when not set.
    engine::Ref<engine::Animator> animToDisable;
};
