#pragma once

#include "run/abilities/CharacterAbility.h"

/// Shows `abilityParamI` more rows for as long as the character is in play.
class AbilityFarSight : public CharacterAbility {
public:
    void TurnAbilityOn() override;
    void TurnAbilityOff() override;

private:
    void onFirstFrame() override;
    void onDestroy() override;

    /// The rows shown without the ability, once it has been on.
    std::optional<int> prevSight;
    bool progressContinued = false;
};
