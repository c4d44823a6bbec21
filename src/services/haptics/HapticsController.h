#pragma once

#include "core/objects/SingletonBehaviour.h"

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

/// Plays short vibrations, on a device that can.
// TODO: the player's setting, the boot step and the log of triggers.
class HapticsController : public SingletonBehaviour<HapticsController> {
public:
    /// A desktop has nothing that vibrates.
    void TriggerHaptic(HapticType) {}
};
