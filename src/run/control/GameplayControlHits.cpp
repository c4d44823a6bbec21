/*
 * Decides what happens when something strikes the player: a shield absorbs it, a web holds the
 * player, or the player dies. playerHit() is the way in and first asks isPlayerSafeFrom(), which
 * weighs the shield state against the kind of object, told by its layer, tag or components. A web
 * sets flags that stop movement and then waits for taps; releaseFromWeb() undoes them once enough
 * have come or the player is dead. SetShieldState() sets the shield and its hit count together.
 */
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Canvas.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/powerups/PowerupController.h"
#include "terrain/enemies/ISpiderWebWeapon.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePiece.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

namespace {

constexpr float webPromptHeight = 1.5f;

bool isObstacle(const engine::Object& target) {
    return target.layer() == "Obstacle" || target.layer() == "LowObstacle";
}

bool isWater(const engine::Object& target) {
    const auto* row = target.get<TerrainSlice>();
    return row && row->terrainType() == TerrainType::water;
}

bool isShotOrSpike(const engine::Object& target) {
    const auto* tile = target.get<TerrainTile>();
    return target.layer() == "Projectile" || target.tag() == "Projectile" ||
           (tile && tile->IsTileASpikeTrap());
}

bool isWeb(const engine::Object& target) {
    const auto* weapon = target.get<ISpiderWebWeapon>();
    return weapon && weapon->spiderWebBoolean();
}

void playImpact(const engine::Object& hitter, engine::Object* victim) {
    // A piece without a sound of its own falls back to the common one; an object that is no
    // GamePiece makes no sound here.
    if (const auto* piece = hitter.get<GamePiece>()) {
        const std::string_view sound = piece->impactSound;
        SoundController::playSoundEventWithHaptic(sound.empty() ? "OBJ_RundownImpact" : sound, victim);
    }
}

UIView* webPrompt() {
    return PLSR::GetValue<engine::Ref<UIView>>("TapTapTap");
}

} // namespace

// Shields

void GameplayControl::SetShieldState(ShieldState state, int count) {
    _shieldState = state;
    _shieldHitCount = count;
}

void GameplayControl::playerTempInvuln() {
    PowerupController::instance()->ActivatePowerup(defaultInvuln);
}

void GameplayControl::toggleGodMode() {
    // Read before the powerups are cleared, since clearing may change the state. Total
    // invulnerability from another source also counts as on, and is switched off.
    const bool wasInvulnerable = _shieldState == ShieldState::TOTAL_INVULN;
    PowerupController::instance()->ClearActivePowerups();
    if (!wasInvulnerable) {
        PowerupController::instance()->ActivatePowerup(godModeInvuln);
    }
}

bool GameplayControl::isPlayerSafeFrom(const engine::Object* target) const {
    // No known object means no protection, even under TOTAL_INVULN.
    if (!target) {
        return false;
    }
    switch (_shieldState) {
    case ShieldState::TOTAL_INVULN:
        return true;
    case ShieldState::WATER_WALK:
        return isWater(*target);
    case ShieldState::ANTI_PROJECTILE:
        return isShotOrSpike(*target);
    default:
        return willPlayerDestroy(target);
    }
}

// A state that destroys its target also makes the player safe from it, but not the reverse: under
// TOTAL_INVULN an obstacle is harmless and stays standing.
bool GameplayControl::willPlayerDestroy(const engine::Object* target) const {
    if (!target) {
        return false;
    }
    switch (_shieldState) {
    case ShieldState::ENEMYHAZARD_INVULN:
    case ShieldState::ANTI_ENEMYHAZARD:
        return target->layer() == "Enemy" || isObstacle(*target);
    case ShieldState::ANTI_OBSTACLE:
        return isObstacle(*target);
    default:
        return false;
    }
}

void GameplayControl::ShieldHit() {
    --_shieldHitCount;
    playEffect(hitShieldParticle);
    SoundController::playSoundEventWithHaptic("OBJ_ShieldImpact");
    // A count of 2 goes to 1 on the first hit and to 0 on the second, which ends the shield. A
    // count that starts at 0 goes to -1, so hits do not end that shield here.
    if (_shieldHitCount == 0) {
        PowerupController::instance()->ClearActivePowerups();
    }
}

// Hits

void GameplayControl::playerHit(engine::Object* whatHitThem) {
    if (InCutscene || character->Invincible) {
        return;
    }
    // Written ahead of the shield test, so it also names a hit that is then absorbed.
    debugDeathReason.assign("hit by ").append(whatHitThem ? std::string_view(whatHitThem->name()) : "");

    if (isPlayerSafeFrom(whatHitThem)) {
        if (_shieldState == ShieldState::ANTI_PROJECTILE) {
            NotificationServer::postNotification("MissionShield");
        }
        ShieldHit();
        if (willPlayerDestroy(whatHitThem)) {
            whatHitThem->sendUp("BlastTile");
        }
        return;
    }
    if (whatHitThem) {
        playImpact(*whatHitThem, GetPlayerCharacterObject());
    }
    if (whatHitThem && isWeb(*whatHitThem)) {
        catchInWeb();
    } else {
        playerDied(whatHitThem);
    }
}

// Webs

void GameplayControl::catchInWeb() {
    if (!playerIsAlive) {
        return;
    }
    // While this is set, watchWebPrompt() does not take the prompt for a leftover.
    fellIntoSpiderTrap = true;
    movementPrevented = true;
    character->isWebbed = true;
    spiderWebTapElapsed = 0;
    tellFigure("PlayAnim", "death");
    tellFigure("setTrigger", "Webbed");
    if (UIView* prompt = webPrompt()) {
        prompt->Show();
        prompt->object().setPosition(characterWorldPosition() + engine::Vec3(0, webPromptHeight, 0));
    }

    // A second web starts the count again; it must not make each tap count twice.
    webTapListener.Dispose();
    webRelease.kill();
    webTapListener = PLSR::Listener("TapEnter", [this] { ++spiderWebTapElapsed; }, false, *this);
    // Death ends the wait as well, so that movementPrevented is not left set for want of taps.
    webRelease = PLSR::DoWhen([this] { return spiderWebTapElapsed >= spiderWebTapTarget || !playerIsAlive; },
                              [this] { releaseFromWeb(); })
                     .ownedBy(*this);
}

void GameplayControl::releaseFromWeb() {
    movementPrevented = false;
    character->isWebbed = false;
    hideWebPrompt(false);
    // Cleared after the prompt is told to hide; from here on watchWebPrompt() treats one that is
    // still showing as left over.
    fellIntoSpiderTrap = false;
    webTapListener.Dispose();
    // An empty call name stands for the figure's own default animation.
    if (playerIsAlive) {
        tellFigure("PlayAnim", "");
    }
}

void GameplayControl::hideWebPrompt(bool instant) {
    if (UIView* prompt = webPrompt()) {
        prompt->Hide(instant);
    }
}

// A view ignores being hidden while it is still coming in, so a quick escape can leave the prompt showing.
void GameplayControl::watchWebPrompt() {
    const auto isLeftOver = [this] {
        const UIView* prompt = webPrompt();
        // A prompt already on its way out is left to finish; one that is shown while nobody is
        // trapped is hidden at once.
        return prompt && prompt->isShown() && !prompt->isHiding() && !fellIntoSpiderTrap;
    };
    PLSR::DoWhile(
        isLeftOver, [] { hideWebPrompt(true); }, 1, [this] { return fellIntoSpiderTrap; })
        .ownedBy(*this);
}
