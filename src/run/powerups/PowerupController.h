#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "run/powerups/PowerupData.h"
#include "terrain/ShieldState.h"

#include <optional>

/// Keeps the active powerups, counts them down, and applies each one's effects as it starts and ends.
class PowerupController : public SingletonBehaviour<PowerupController> {
public:
    using Powerup = std::shared_ptr<PowerupData>;

    /// One that is active already only lasts longer, but a crystal, star or ticket always counts.
    void ActivatePowerup(const Powerup& powerup);
    bool IsPowerupActive(const Powerup& powerup) const;

    // The effects alone, without a change to what is active.
    void StartPowerup(const Powerup& data);
    void EndPowerup(const Powerup& data);

    void ClearActivePowerups();
    void ClearPowerupType(PowerupType type);

    struct Active {
        Powerup powerup;
        float secondsLeft;
    };

    /// Oldest first.
    const std::vector<Active>& active() const { return activePowerups; }

    /// The shield of the newest active powerup, but `ended`, that gives one.
    std::optional<ShieldState> shieldHeld(const Powerup& ended = nullptr) const;

private:
    void onFrame() override { HandleGlobalPowerups(); }
    void HandleGlobalPowerups();
    void endWhere(const std::function<bool(const Active&)>& isOver);

    std::vector<Active> activePowerups;
};
