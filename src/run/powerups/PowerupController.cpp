/*
 * Starts powerups, keeps time for them and ends them. ActivatePowerup either starts a powerup and
 * lists it in activePowerups, or extends the entry it already has. HandleGlobalPowerups counts the
 * time down and ends what has run out, and the two Clear methods end powerups early; all three go
 * through endWhere, which takes entries off the list before it calls EndPowerup. That order
 * matters for shields, since EndPowerup looks in the list for another shield to fall back on.
 */
#include "run/powerups/PowerupController.h"

#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "presentation/sound/SoundController.h"
#include "run/abilities/LastingAbilities.h"
#include "run/control/GameplayControl.h"
#include "terrain/enemies/EnemyControl.h"

#include <ranges>

namespace {

using enum PowerupType;

// StartPowerup and EndPowerup both ask here whether a type is a shield, so a case added here is
// both set and taken back.
std::optional<ShieldState> shieldOf(PowerupType type) {
    switch (type) {
    case INVULN:
        return ShieldState::TOTAL_INVULN;
    case SHIELD:
        return ShieldState::ENEMYHAZARD_INVULN;
    case AIR_WALK:
        return ShieldState::WATER_WALK;
    case SWORD_MODE:
        return ShieldState::ANTI_ENEMYHAZARD;
    default:
        return std::nullopt;
    }
}

// Does nothing for a type that is no currency, so ActivatePowerup can call it for a repeat of any
// kind.
void count(PowerupType currency) {
    GameplayControl& run = *GameplayControl::instance();
    if (currency == CRYSTAL) {
        NotificationServer::postNotification("PlayerCollectedCrystal");
        run.IncCrystals();
    } else if (currency == STAR) {
        NotificationServer::postNotification("PlayerCollectedStar");
        run.IncStars();
    } else if (currency == TICKET) {
        NotificationServer::postNotification("PlayerCollectedTicket");
        run.IncTickets();
    }
}

void blastRoundPlayer(const PowerupData& data, engine::LayerMask layers) {
    const engine::Object* figure = GameplayControl::instance()->GetPlayerCharacterObject();
    if (!figure) {
        return;
    }
    for (const auto& collider :
         engine::collidersWithin(figure->position(), static_cast<float>(data.powerParamI), layers)) {
        if (!collider) {
            continue;
        }
        auto* enemy = collider->object().get<EnemyControl>();
        // BLAST_OBSTACLE kills no enemy, even one whose collider lies on an obstacle layer; that
        // collider gets BlastTile like the rest.
        if (enemy && data.type != BLAST_OBSTACLE) {
            enemy->Death();
        } else {
            collider->object().sendUp("BlastTile");
        }
    }
}

} // namespace

void PowerupController::ActivatePowerup(const Powerup& powerup) {
    const auto active = std::ranges::find(activePowerups, powerup, &Active::powerup);
    if (active == activePowerups.end()) {
        StartPowerup(powerup);
        activePowerups.push_back({powerup, powerup->duration});
    } else {
        // A repeat adds time instead of starting again: with 4 seconds left, a duration of 10
        // makes 14. Currencies are still counted for each pickup.
        active->secondsLeft += powerup->duration;
        count(powerup->type);
    }
}

bool PowerupController::IsPowerupActive(const Powerup& powerup) const {
    return std::ranges::find(activePowerups, powerup, &Active::powerup) != activePowerups.end();
}

void PowerupController::StartPowerup(const Powerup& data) {
    GameplayControl& run = *GameplayControl::instance();
    data->InitActiveParticle(run.GetPlayerCharacterObject());
    if (data->isCurrency()) {
        count(data->type);
    } else if (const auto shield = shieldOf(data->type)) {
        run.SetShieldState(*shield);
    } else if (data->type == TIME_FREEZE) {
        run.SetTimeFreeze(true);
    } else if (data->type == BLAST_OBSTACLE) {
        blastRoundPlayer(*data, {"Obstacle", "LowObstacle"});
    } else if (data->type == BLAST_ENEMY) {
        blastRoundPlayer(*data, {"Enemy"});
    } else if (data->type == BLAST_ALL) {
        blastRoundPlayer(*data, {"Obstacle", "LowObstacle", "Enemy"});
    }
}

void PowerupController::EndPowerup(const Powerup& data) {
    SoundController::playSoundEvent(data->deactivateSound);
    if (shieldOf(data->type)) {
        data->ClearActiveParticle();
        // Another shield may have been picked up while this one lasted, or an ability may hold one, and
        // either outlives this one's end.
        GameplayControl& run = *GameplayControl::instance();
        // With SHIELD and INVULN both running, the end of INVULN puts ENEMYHAZARD_INVULN back. An
        // ability is asked only if no other pickup holds a shield.
        std::optional<ShieldState> held = shieldHeld(data);
        if (!held) {
            held = ShieldingAbility::heldBy(run.GetPlayerCharacterObject());
        }
        run.SetShieldState(held.value_or(ShieldState::NONE));
    } else if (data->type == TIME_FREEZE) {
        GameplayControl::instance()->SetTimeFreeze(false);
    }
}

std::optional<ShieldState> PowerupController::shieldHeld(const Powerup& ended) const {
    // Searched from the back, so the shield that joined the list last wins.
    for (const Active& active : std::views::reverse(activePowerups)) {
        if (active.powerup != ended) {
            if (const auto shield = shieldOf(active.powerup->type)) {
                return shield;
            }
        }
    }
    return std::nullopt;
}

void PowerupController::ClearActivePowerups() {
    endWhere([](const Active&) { return true; });
}

void PowerupController::ClearPowerupType(PowerupType type) {
    endWhere([type](const Active& active) { return active.powerup->type == type; });
}

void PowerupController::HandleGlobalPowerups() {
    // Checked before the countdown, so a powerup that falls to zero or below in this call ends in
    // the next one. Infinite ones end only through the Clear methods.
    endWhere([](const Active& active) { return !active.powerup->isInfinite && active.secondsLeft <= 0; });
    for (Active& active : activePowerups) {
        active.secondsLeft -= active.powerup->isInfinite ? 0 : engine::time::delta();
    }
}

void PowerupController::endWhere(const std::function<bool(const Active&)>& isOver) {
    // All come off the list first, since the end of one may start another.
    std::vector<Powerup> ended;
    for (const Active& active : activePowerups) {
        if (isOver(active)) {
            ended.push_back(active.powerup);
        }
    }
    // isOver is asked a second time here, so it has to give the same answers as in the loop above.
    // Powerups that end together are gone from the list before the first EndPowerup, so none of
    // them counts as a shield still held.
    std::erase_if(activePowerups, std::cref(isOver));
    for (const Powerup& powerup : ended) {
        EndPowerup(powerup);
    }
}
