/*
 * Picks the record that fits the current character's level and runs the ability from it: sounds,
 * haptics, analytics and the event that a use sends. The record is looked up on first need and
 * then kept in currAbility, which the other methods read. Turning on may trigger that lookup;
 * turning off works only with a record already picked.
 */
#include "run/abilities/CharacterAbility.h"

#include "core/notifications/NotificationServer.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "services/analytics/MirelayAnalyticsController.h"

void CharacterAbility::describe(engine::Type<CharacterAbility>& type) {
    type.field("canSeeStars", &CharacterAbility::canSeeStars);
    type.field("infiniteLives", &CharacterAbility::infiniteLives);
    type.field("icon", &CharacterAbility::icon);
    type.field("abilityLevels", &CharacterAbility::abilityLevels);
    type.method("TurnAbilityOn", &CharacterAbility::TurnAbilityOn);
    type.method("TurnAbilityOff", &CharacterAbility::TurnAbilityOff);
}

// A failed lookup leaves currAbility null, so the next call tries again. Once found, the record
// stays, and a later change of level does not replace it here.
AbilityData* CharacterAbility::GetCurrAbility() {
    if (!currAbility) {
        setupCurrAbility();
    }
    return currAbility;
}

void CharacterAbility::TurnAbilityOn() {
    if (!GetCurrAbility()) {
        return;
    }
    isAbilityOn = true;
    SoundController::playSoundEventWithHaptic(currAbility->activateSound, &object());
    if (const auto analytics = MirelayAnalyticsController::instance()) {
        analytics->logAbilityUsed(GameplayControl::instance()->GetCurrLevel(), currAbility->name);
    }
}

void CharacterAbility::TurnAbilityOff() {
    if (!currAbility) {
        return;
    }
    // The end sound hangs on the start sound: a record without an activateSound ends silently.
    if (!currAbility->activateSound.empty()) {
        SoundController::stopLoopingEvent(currAbility->activateSound);
        SoundController::playSoundEventWithHaptic(currAbility->deactivateSound, &object());
    }
    isAbilityOn = false;
}

// The call is virtual, so a subclass's own TurnAbilityOff runs too, but only once a record has
// been picked.
void CharacterAbility::onDisable() {
    if (currAbility) {
        TurnAbilityOff();
    }
}

// Unlike GetCurrAbility it logs an error when there is no record; it still returns null, so the
// caller has to check.
AbilityData* CharacterAbility::requireCurrAbility() {
    if (!GetCurrAbility()) {
        ZDebug::LogError("No Ability Levels SET!");
    }
    return currAbility;
}

void CharacterAbility::setupCurrAbility() {
    const GameplayControl::Member member = GameplayControl::instance()->GetCurrPlayer();
    if (!member || member->levels.empty() || abilityLevels.empty()) {
        return;
    }
    const int currLevel = CharacterSaveController::instance()->GetCharacterLevel(member);
    const int abilityLevel = member->levelAt(currLevel).abilityLevel;
    ZDebug::Log("currLevel: {} abilityLevels.Count: {} theCharacter.levels[currLevel].abilityLevel: {}",
                currLevel, abilityLevels.size(), abilityLevel);
    // With 3 records, an abilityLevel of 5 picks index 2 and -1 picks index 0. The check for an
    // empty list above keeps the upper bound from falling below 0. The pointer leads into
    // abilityLevels, so that list must not grow or shrink afterwards.
    currAbility = &abilityLevels[std::clamp(abilityLevel, 0, static_cast<int>(abilityLevels.size()) - 1)];
    ZDebug::Log("SELECTED{}", currAbility->activateSender.eventToSend.Name());
}

void CharacterActivatedAbility::describe(engine::Type<CharacterActivatedAbility>& type) {
    type.base<CharacterAbility>();
    type.field("startsCharged", &CharacterActivatedAbility::startsCharged);
    type.field("waitForInvuln", &CharacterActivatedAbility::waitForInvuln);
}

// The notification goes out even without a record; only the record's own event depends on one.
// TurnAbilityOn is not called from here.
void CharacterActivatedAbility::ActivateAbility() {
    NotificationServer::postNotification("PlayerActivatedAbility");
    if (AbilityData* record = GetCurrAbility()) {
        record->activateSender.SendEvent();
    }
}

float CharacterActivatedAbility::GetDuration() {
    return GetCurrAbility() ? currAbility->duration : 0;
}

int CharacterActivatedAbility::GetChargeTarget() {
    // The cast drops the fraction: a chargeDelay of 7.9 gives 7.
    return GetCurrAbility() ? static_cast<int>(currAbility->chargeDelay) : 0;
}
