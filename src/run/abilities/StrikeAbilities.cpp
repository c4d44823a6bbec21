/*
 * Carries out the two abilities that strike at once when the button is pressed. Each turns its
 * record's abilityParamI into a strength, picks the tiles which that strength reaches from a fixed
 * pattern round the character, and searches a small circle on each tile for colliders. The sword
 * kills foes and shots, while the blast breaks obstacles and shooting enemies. Nothing stays
 * switched on afterwards, so neither ability needs to override DeactivateAbility.
 */
#include "run/abilities/StrikeAbilities.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/CameraShake.h"
#include "run/player/PlayerCharacterControl.h"
#include "terrain/enemies/DumbShotEnemyControl.h"
#include "terrain/enemies/EnemyProjectile.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/IInterfaceForKilling.h"

#include <array>
#include <span>

namespace {

using enum CharacterDirection;

/// A tile as seen from where the character faces.
struct Reach {
    CharacterDirection direction;
    /// The least strength that reaches it.
    int strength;
    // Counted in tiles along the direction; 2 is the tile beyond the neighbour.
    int distance = 1;
};

// Strength 1 reaches the two tiles ahead, 2 adds the forward diagonals for four tiles, and 3 adds
// the sides and the rear diagonals for eight. The tile straight behind is never reached.
constexpr Reach slashes[] = {
    {BACKWARD_LEFT, 3}, {LEFT, 3},          {FORWARD_LEFT, 2}, {FORWARD, 1},
    {FORWARD, 1, 2},    {FORWARD_RIGHT, 2}, {RIGHT, 3},        {BACKWARD_RIGHT, 3},
};

// Strength 1 blasts ahead, 2 adds the tile behind, and 3 adds both sides.
constexpr Reach blasts[] = {{LEFT, 3}, {FORWARD, 1}, {RIGHT, 3}, {BACKWARD, 2}};

constexpr float strikeRadius = 0.5f;
constexpr float secondsBetweenSwings = 0.05f;

/// From 1 to 3, or 0 for a record that names no pattern.
int strengthOf(const AbilityData* record) {
    // A parameter of 0 counts as 1, while -1, 4 or a null record gives 0. The callers return on 0,
    // so past that check currAbility is known not to be null.
    return record && record->abilityParamI >= 0 && record->abilityParamI <= 3
               ? std::max(record->abilityParamI, 1)
               : 0;
}

std::vector<TerrainTile*> tilesOf(std::span<const Reach> pattern, int strength) {
    const PlayerCharacterControl& player = *PlayerCharacterControl::Instance();
    std::vector<TerrainTile*> tiles;
    for (const Reach& reach : pattern) {
        TerrainTile* tile = player.GetTileInDirectionFromChar(reach.direction, true, reach.distance);
        // Directions that have no tile are skipped, so the result can be shorter than the pattern
        // or empty.
        if (tile && strength >= reach.strength) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

bool isFoe(const engine::Object& target) {
    const auto* tile = target.get<TerrainTile>();
    // A foe is known by its own layer, or, when the collider belongs to a tile, by the tag of the
    // piece standing on it.
    return engine::LayerMask{"Enemy", "Projectile"}.contains(target.layer()) ||
           (tile && tile->gamePiece && tile->gamePiece->object().tag() == "Enemy");
}

void blast(engine::Object& target) {
    if (engine::LayerMask{"Obstacle", "LowObstacle"}.contains(target.layer())) {
        target.sendUp("BlastTile");
        NotificationServer::postNotification("ClearObstacle");
    } else if (auto* shooter = target.get<DumbShotEnemyControl>()) {
        shooter->DieByBlast();
    }
}

} // namespace

void AbilitySwordSlash::ActivateAbility() {
    CharacterActivatedAbility::ActivateAbility();
    const int strength = strengthOf(currAbility);
    if (strength == 0) {
        return;
    }
    playSwings(strength);
    for (TerrainTile* tile : tilesOf(slashes, strength)) {
        for (const auto& collider : engine::collidersWithin(tile->object().position(), strikeRadius)) {
            // A foe with two colliders loses both to the first blow, and counts once.
            if (collider && collider->isActiveAndEnabled() && isFoe(collider->object())) {
                strike(collider->object());
            }
        }
        // Shown on each tile reached, whether or not a foe was there.
        currAbility->InitActiveParticle(&tile->object(), false);
    }
}

void AbilitySwordSlash::playSwings(int count) {
    for (int swing = 0; swing < count; ++swing) {
        // Only the sounds are spread out: strength 3 plays them at 0, 0.05 and 0.1 seconds, while
        // the blows all land in the frame of the press.
        AnimationHelper::playAfterDelay(this, secondsBetweenSwings * static_cast<float>(swing), [this] {
            SoundController::playSoundEventWithHaptic(currAbility->activateSound, &object());
        });
    }
}

void AbilitySwordSlash::strike(engine::Object& target) {
    if (target.get<IInterfaceForKilling>()) {
        NotificationServer::postNotification("SwordSlashDeath");
        NotificationServer::postNotification("PlayerDestroyedEnemy");
    }
    // The order decides for a target with several of these components: the first match alone
    // handles its death. A foe with none of them, such as a tile holding an enemy piece, gets the
    // message instead.
    if (auto* shooter = target.get<DumbShotEnemyControl>()) {
        shooter->DieByTheSword();
    } else if (auto* enemy = target.get<EnemyControl>()) {
        enemy->Death();
    } else if (auto* projectile = target.get<EnemyProjectile>()) {
        projectile->DieByTheSword();
    } else {
        target.sendUp("BlastTile");
    }
    SoundController::playSoundEventWithHaptic("OBJ_SwordImpact", &object());
}

void AbilityClearObstacle::ActivateAbility() {
    CharacterActivatedAbility::ActivateAbility();
    const int strength = strengthOf(currAbility);
    if (strength == 0) {
        return;
    }
    constexpr std::array shakes{ShakeType::Minor, ShakeType::Medium, ShakeType::Major};
    // Strengths 1 to 3 map to indices 0 to 2; the return on 0 above keeps the index in range.
    CameraShake::instance()->TriggerShakeParams(shakes[strength - 1]);
    SoundController::playSoundEventWithHaptic(currAbility->activateSound, &object());
    for (TerrainTile* tile : tilesOf(blasts, strength)) {
        currAbility->InitActiveParticle(&tile->object(), false);
        for (const auto& collider : engine::collidersWithin(tile->object().position(), strikeRadius)) {
            // An earlier blast in this loop may have removed a collider that the same search
            // found.
            if (collider) {
                blast(collider->object());
            }
        }
    }
}
