/*
 * Plays "triggered" when the player's collider touches the block, then waits for the "Crumble"
 * message to show the effect at the parent tile and send "BlastTile" upwards. Contact alone
 * removes nothing.
 */
#include "terrain/pieces/CrumbleBlock.h"

#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "presentation/sound/SoundController.h"
#include "run/pools/GameParticlePool.h"
#include "terrain/pieces/GamePieceAnimator.h"

void CrumbleBlock::describe(engine::Type<CrumbleBlock>& type) {
    type.field("crumbleFX", &CrumbleBlock::crumbleFX);
    type.field("crumbleSoundKey", &CrumbleBlock::crumbleSoundKey);
    type.method("Crumble", &CrumbleBlock::Crumble);
}

void CrumbleBlock::onContactBegin(engine::CircleCollider& other) {
    auto* animator = object().get<GamePieceAnimator>();
    // A collider on the block's own parent is ignored, even on the "Player" layer.
    if (!animator || other.layer() != "Player" || &other.object() == object().parent()) {
        return;
    }
    animator->PlayAnim("triggered");
    NotificationServer::postNotification("CrumblingTiles");
}

void CrumbleBlock::Crumble() {
    engine::Object* tile = object().parent();
    GameParticlePool::NextParticle(crumbleFX, tile);
    SoundController::playSoundEventWithHaptic(crumbleSoundKey, tile, true);
    object().sendUp("BlastTile");
    ZDebug::Log("tile removed after player collision");
    // Tiles show pooled copies, so the object goes back to its resting look.
    if (auto* animator = object().get<GamePieceAnimator>()) {
        animator->PlayAnim("idle");
    }
}
