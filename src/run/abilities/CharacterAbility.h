#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "run/abilities/AbilityData.h"

/// The one ability on a character's figure. The character's saved level picks which of its records applies.
class CharacterAbility : public engine::Component {
public:
    static void describe(engine::Type<CharacterAbility>& type);

    /// Chosen at the first need and then kept. Null without records, or while no character is in play.
    AbilityData* GetCurrAbility();
    bool IsAbilityOn() const { return isAbilityOn; }

    /// The character has entered play.
    virtual void TurnAbilityOn();
    virtual void TurnAbilityOff();

    bool canSeeStars = true;
    bool infiniteLives = false;
    engine::Art icon;
    std::vector<AbilityData> abilityLevels;

protected:
    void onDisable() override;

    /// The record, or null with an error logged.
    AbilityData* requireCurrAbility();

    /// Points into `abilityLevels`; null until it has been chosen.
    AbilityData* currAbility = nullptr;
    bool isAbilityOn = false;

private:
    void setupCurrAbility();
};

/// An ability that the player fires with the run screen's button.
class CharacterActivatedAbility : public CharacterAbility {
public:
    static void describe(engine::Type<CharacterActivatedAbility>& type);

    void TurnAbilityOn() override {}
    virtual void ActivateAbility();
    virtual void DeactivateAbility() {}

    float GetDuration();
    /// Whole seconds that the button takes to charge.
    int GetChargeTarget();

    bool startsCharged = false;
    /// Charging begins only once the protection after a respawn has ended.
    bool waitForInvuln = false;
};
