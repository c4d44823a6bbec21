/*
 * Plays vibrations by translating the game's haptic types into the platform's presets, and stores
 * the player's switch in the preferences. A request by type passes the support check and the
 * switch before it reaches the device. The stored preference is read afresh each time, so it is
 * the one source for whether haptics are on.
 */
#include "services/haptics/HapticsController.h"

#include "core/text/Numbers.h"
#include "platform/Platform.h"

using platform::HapticPreset;

namespace {

/// Despite its name, 1 means that haptics are on.
constexpr std::string_view settingKey = "haptics_vact_mute";

// `None` has no entry, so triggering it plays nothing. Keep one entry per type: the lookup doesn't
// stop at the first match, and a repeated type would play twice.
constexpr std::pair<HapticType, HapticPreset> presets[] = {
    {HapticType::ImpactLight, HapticPreset::LightImpact},
    {HapticType::ImpactMedium, HapticPreset::MediumImpact},
    {HapticType::ImpactHeavy, HapticPreset::HeavyImpact},
    {HapticType::NotificationSuccess, HapticPreset::Success},
    {HapticType::NotificationWarning, HapticPreset::Warning},
    {HapticType::NotificationError, HapticPreset::Failure},
    {HapticType::SelectionChange, HapticPreset::Selection},
};

} // namespace

void HapticsController::describe(engine::Type<HapticsController>& type) {
    type.field("debugLogHapticTriggers", &HapticsController::debugLogHapticTriggers);
    type.method("ToggleHaptics", &HapticsController::ToggleHaptics);
}

// Answers false while there is no controller, so it can be asked at any time.
bool HapticsController::IsSupported() {
    const HapticsController* self = instance();
    return self && self->device->isSupported();
}

bool HapticsController::areHapticsEnabled() {
    // Haptics are on until the player first switches them off, and a stored value other than 1
    // counts as off.
    return platform::preferences().getInt(settingKey, 1) == 1;
}

void HapticsController::setHapticsEnabled(bool enable) {
    platform::preferences().setInt(settingKey, enable ? 1 : 0);
    device->setEnabled(areHapticsEnabled());
}

void HapticsController::ToggleHaptics() {
    setHapticsEnabled(!areHapticsEnabled());
    // The preference is already changed here, so the buzz passes the check in `TriggerHaptic` only
    // when haptics have just been switched on.
    if (areHapticsEnabled()) {
        TriggerHaptic(HapticType::NotificationWarning);
    }
}

void HapticsController::TriggerHaptic(HapticType type) {
    if (debugLogHapticTriggers) {
        ZDebug::LogPurple("[HapticsController] IsSupported() {}", text::flag(IsSupported()));
        ZDebug::LogPurple("[HapticsController] areHapticsEnabled {}", text::flag(areHapticsEnabled()));
    }
    if (!IsSupported() || !areHapticsEnabled()) {
        return;
    }
    for (const auto& [kind, preset] : presets) {
        if (kind == type) {
            TriggerHaptic(preset);
        }
    }
}

// Checks neither support nor the switch itself; the overload taking a `HapticType` does that
// before it calls this one.
void HapticsController::TriggerHaptic(HapticPreset preset) {
    if (debugLogHapticTriggers) {
        ZDebug::LogPurple("[HapticsController] TriggerHaptic() {}", engine::enumName(preset));
    }
    device->play(preset);
}
