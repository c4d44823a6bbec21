#pragma once

#include "presentation/ContentKey.h"
#include "ui_framework/radio/RadioInstance.h"

/// One level of a character's ability.
struct AbilityData {
    static void describe(engine::Type<AbilityData>& type);

    /// Without a condition, the effect goes back to its pool when it is over.
    void InitActiveParticle(engine::Object* target, bool follow,
                            std::function<bool()> disablingCondition = {}) const;
    void ClearActiveParticle() const;
    void InitDeactiveParticle(engine::Object* target) const;
    void ClearDeactiveParticle() const;

    std::string name;
    /// Seconds that one use lasts.
    float duration = 0;
    /// False for an ability that is on for as long as the character is in play.
    bool isActivatable = true;
    engine::Ref<engine::Object> activateParticlePF;
    engine::Ref<engine::Object> deactivateParticulePF;
    SoundKey activateSound;
    SoundKey deactivateSound;
    /// Seconds that the button takes to charge.
    float chargeDelay = 0;
    /// Each kind of ability says what these two mean.
    float abilityParamF = 0;
    int abilityParamI = 0;
    /// Sent, with the character's object, on every use.
    Corvane::Pulsira::PulsiraRadioSystem::SenderInstance activateSender;
};
