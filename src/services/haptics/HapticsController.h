#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "platform/device/Haptics.h"

enum class HapticType {
    None,
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
    NotificationSuccess,
    NotificationWarning,
    NotificationError,
    SelectionChange,
};

/// Plays short vibrations on a device that can, and keeps the player's switch for them.
class HapticsController : public SingletonBehaviour<HapticsController> {
public:
    static void describe(engine::Type<HapticsController>& type);

    void Bootstrap() { device->initialise(); }
    void useDevice(std::unique_ptr<platform::Haptics> other) { device = std::move(other); }

    static bool IsSupported();
    static bool areHapticsEnabled();
    void setHapticsEnabled(bool enable);
    /// Switching on gives one buzz as feedback.
    void ToggleHaptics();

    /// Does nothing when haptics are unsupported or switched off.
    void TriggerHaptic(HapticType type);
    void TriggerHaptic(platform::HapticPreset preset);

private:
    bool debugLogHapticTriggers = false;
    std::unique_ptr<platform::Haptics> device = std::make_unique<platform::Haptics>();
};

/// Starts the haptics. It never reports completion, and the boot does not wait for that.
class HapticsBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action /*completion*/) override { HapticsController::instance()->Bootstrap(); }
};
