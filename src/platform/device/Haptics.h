#pragma once

namespace platform {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor. A desktop has none, which is what this base stands for.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void initialise() {}
    virtual bool isSupported() const { return false; }
    virtual void setEnabled(bool /*enabled*/) {}
    virtual void play(HapticPreset /*preset*/) {}
};

} // namespace platform
