#pragma once

#include "run/abilities/CharacterAbility.h"

/// Cuts down the foes and shots round the character. `abilityParamI`, from 1 to 3, widens the arc.
class AbilitySwordSlash : public CharacterActivatedAbility {
public:
    void ActivateAbility() override;

private:
    void playSwings(int count);
    void strike(engine::Object& target);
};

/// Blasts the obstacles beside the character. `abilityParamI`, from 1 to 3, adds sides.
class AbilityClearObstacle : public CharacterActivatedAbility {
public:
    void ActivateAbility() override;
};
