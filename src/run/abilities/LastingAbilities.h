#pragma once

#include "run/abilities/CharacterAbility.h"
#include "terrain/ShieldState.h"

#include <optional>

/// An ability that acts for a while: from a press of the button or, when it is not activatable, from the
/// spawn.
class LastingAbility : public CharacterActivatedAbility {
public:
    void TurnAbilityOn() override;
    void ActivateAbility() override;

protected:
    /// Applies the effect, and undoes it once `isAbilityOn` is cleared.
    virtual engine::Routine act() = 0;
    /// Starts a use from the button, and sees to its end.
    virtual void beginTimedUse();

    /// Switches the ability on, with its sound and an effect that stays on the figure while it lives.
    void switchOn(bool effectFollows = true);
    /// Takes the effect away and shows the closing one.
    void showEnd();
};

/// Draws crystals, stars and tickets to the character: from `abilityParamI` tiles, at `abilityParamF` units a
/// second.
class AbilityCrystalMagnet : public LastingAbility {
private:
    engine::Routine act() override;
    void beginTimedUse() override;
    void onDestroy() override;
    void pullPickups();
};

/// Puts the run in a shield state for as long as it acts.
class ShieldingAbility : public LastingAbility {
public:
    void TurnAbilityOff() override;

    /// The shield that the ability of `figure` holds while it acts.
    static std::optional<ShieldState> heldBy(const engine::Object* figure);

protected:
    explicit ShieldingAbility(ShieldState state) : shieldState(state) {}

private:
    engine::Routine act() override;
    void onDestroy() override { CharacterAbility::TurnAbilityOff(); }

    ShieldState shieldState;
};

/// Stops projectiles.
class AbilityShieldMode : public ShieldingAbility {
public:
    AbilityShieldMode() : ShieldingAbility(ShieldState::ANTI_PROJECTILE) {}

private:
    void beginTimedUse() override;
};

/// Lets the character stand on water.
class AbilityWaterWalk : public ShieldingAbility {
public:
    AbilityWaterWalk() : ShieldingAbility(ShieldState::WATER_WALK) {}
};

/// Slows traffic and enemies to `abilityParamF` of their pace.
class AbilitySlowMode : public LastingAbility {
public:
    void TurnAbilityOff() override;

private:
    engine::Routine act() override;
    void onDestroy() override;
};
