/*
 * Runs abilities whose effect lasts for a time. A use starts from TurnAbilityOn or
 * ActivateAbility, depending on isActivatable, and runs the subclass's act routine, which begins
 * with switchOn. The flag isAbilityOn set there is the shared signal: the magnet and the shields
 * wait in act for it to clear and then undo their effect, while slow mode undoes its own in
 * TurnAbilityOff.
 */
#include "run/abilities/LastingAbilities.h"

#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/powerups/PowerupBehaviour.h"
#include "run/powerups/PowerupController.h"
#include "terrain/grid/TerrainMachine.h"

namespace {

bool playerIsOutOfPlay() {
    const GameplayControl* run = GameplayControl::instance();
    return !run || !run->playerIsAlive || !run->gameIsActive;
}

} // namespace

void LastingAbility::TurnAbilityOn() {
    // requireCurrAbility comes first because currAbility may not have been chosen yet.
    // ActivateAbility makes the opposite test, so a record starts either at the spawn or from the
    // button, not both.
    if (requireCurrAbility() && !currAbility->isActivatable) {
        start(act());
    }
}

void LastingAbility::ActivateAbility() {
    CharacterActivatedAbility::ActivateAbility();
    if (currAbility && currAbility->isActivatable) {
        beginTimedUse();
    }
}

void LastingAbility::beginTimedUse() {
    start(act());
    // Only a use from the button gets this timer; an ability started at the spawn has no set end.
    callAfter(currAbility->duration, "TurnAbilityOff");
}

void LastingAbility::switchOn(bool effectFollows) {
    // The flag goes up before act reaches its wait, which would otherwise end at once.
    isAbilityOn = true;
    SoundController::playSoundEventWithHaptic(currAbility->activateSound, &object());
    if (effectFollows) {
        currAbility->InitActiveParticle(&object(), true, playerIsOutOfPlay);
    } else {
        currAbility->InitActiveParticle(&object(), false);
    }
}

void LastingAbility::showEnd() {
    // Reads the flag, so the overrides of TurnAbilityOff call this before the base version. An
    // ability that is already off shows no second closing effect.
    if (isAbilityOn) {
        currAbility->ClearActiveParticle();
        currAbility->InitDeactiveParticle(&object());
    }
}

void AbilityCrystalMagnet::beginTimedUse() {
    ZDebug::Log("MAGNET GO!");
    // No timer is set here, since act counts the duration itself and leaves paused frames out.
    start(act());
}

engine::Routine AbilityCrystalMagnet::act() {
    switchOn();
    ZDebug::Log("MAGNET ON!");
    NotificationServer::postNotification("MagModeOn");
    float elapsed = 0;
    // With a duration of 5, an activatable magnet stops at the first check after 5 unpaused
    // seconds; one that is not activatable ignores the duration and runs until the flag clears.
    while (isAbilityOn && (elapsed < currAbility->duration || !currAbility->isActivatable)) {
        if (!GameplayControl::instance()->IsGamePaused()) {
            pullPickups();
            elapsed += engine::time::delta();
        }
        co_await engine::nextFrame();
    }
    ZDebug::Log("MAGNET OFF!");
    NotificationServer::postNotification("MagModeOff");
    isAbilityOn = false;
    currAbility->ClearActiveParticle();
    currAbility->InitDeactiveParticle(&object());
    SoundController::playSoundEventWithHaptic(currAbility->deactivateSound, &object());
}

// Every frame adds another pull, which is what makes a pickup gather speed.
void AbilityCrystalMagnet::pullPickups() {
    const float range =
        TerrainMachine::globalTerrainTileWidth() * static_cast<float>(currAbility->abilityParamI);
    for (const auto& collider : engine::collidersWithin(object().position(), range, {"Pickup"})) {
        auto* pickup = collider->object().get<PowerupBehaviour>();
        if (pickup && pickup->GetData() && pickup->GetData()->isCurrency()) {
            pickup->start(pickup->Magnetised(object(), currAbility->abilityParamF, range));
        }
    }
}

void AbilityCrystalMagnet::onDestroy() {
    NotificationServer::postNotification("MagModeOff");
    TurnAbilityOff();
}

void ShieldingAbility::TurnAbilityOff() {
    showEnd();
    CharacterAbility::TurnAbilityOff();
}

std::optional<ShieldState> ShieldingAbility::heldBy(const engine::Object* figure) {
    const ShieldingAbility* ability =
        figure && figure->isActive() ? figure->findInChildren<ShieldingAbility>() : nullptr;
    return ability && ability->isAbilityOn ? std::optional(ability->shieldState) : std::nullopt;
}

engine::Routine ShieldingAbility::act() {
    switchOn();
    GameplayControl::instance()->SetShieldState(shieldState);
    co_await engine::until([this] { return !isAbilityOn; });
    // A powerup picked up meanwhile goes on protecting for the rest of its time.
    const auto powerups = PowerupController::instance();
    // The state falls to NONE when there is no powerup controller or it holds no shield.
    GameplayControl::instance()->SetShieldState(
        (powerups ? powerups->shieldHeld() : std::nullopt).value_or(ShieldState::NONE));
    currAbility->ClearActiveParticle();
}

void AbilityShieldMode::beginTimedUse() {
    ZDebug::Log("SHIELD GO!");
    ShieldingAbility::beginTimedUse();
}

void AbilitySlowMode::TurnAbilityOff() {
    showEnd();
    NotificationServer::postNotification("ResetNewTimeScale");
    CharacterAbility::TurnAbilityOff();
}

engine::Routine AbilitySlowMode::act() {
    // The routine ends at once, so nothing here waits for the flag; the time scale stays changed
    // until TurnAbilityOff or onDestroy posts the reset.
    switchOn(false);
    NotificationServer::postNotification("StartNewTimeScale", currAbility->abilityParamF);
    co_return;
}

void AbilitySlowMode::onDestroy() {
    NotificationServer::postNotification("ResetNewTimeScale");
    CharacterAbility::TurnAbilityOff();
}
