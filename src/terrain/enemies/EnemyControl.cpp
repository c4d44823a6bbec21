/*
 * Runs the life of a tile-bound enemy, from its reset on a tile to its death and hiding. Player
 * inputs trigger the range check that sets `aware`, and only an aware enemy runs its action timer
 * in `onFrame`. Subclasses supply `takeAction` and `actionPeriod`. `alive` guards contacts,
 * actions and repeated deaths, and `reset` has to restore all of this state because the object is
 * used again.
 */
#include "terrain/enemies/EnemyControl.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"
#include "engine/contacts/CircleCollider.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/animator/kinds/MoveKinds.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "state/time/TimeController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePiece.h"

using enum CharacterDirection;

namespace {

constexpr float secondsLyingDead = 1;

constexpr std::array playerInputs{
    "PlayerDidMoveUpNotification",   "PlayerDidTapNotification",      "PlayerDidMoveRightNotification",
    "PlayerDidMoveLeftNotification", "PlayerDidMoveDownNotification",
};

const char* poseFacing(CharacterDirection direction) {
    switch (direction) {
    case RIGHT:
        return "right";
    case LEFT:
        return "left";
    case BACKWARD:
        return "back";
    default:
        return "forward";
    }
}

} // namespace

void EnemyControl::describe(engine::Type<EnemyControl>& type) {
    type.base<CharacterControl>();
    type.field("initDir", &EnemyControl::initDir);
    type.field("awareRange", &EnemyControl::awareRange);
    type.field("actionDelay", &EnemyControl::actionDelay);
    type.field("hopSoundKey", &EnemyControl::hopSoundKey);
    type.field("alertSoundKey", &EnemyControl::alertSoundKey);
    type.field("deathSoundKey", &EnemyControl::deathSoundKey);
    type.field("rangeLimited", &EnemyControl::rangeLimited);
    type.field("hitEffect", &EnemyControl::hitEffect);
    type.field("hitPlayerEffect", &EnemyControl::hitPlayerEffect);

    // A blast sent up from the enemy, and the death pose that a blasted tile sends down, both really kill it.
    type.method("BlastTile", &EnemyControl::Death);
    type.method("PlayAnim", [](EnemyControl& enemy, std::string_view pose) {
        if (pose == "death") {
            enemy.Death();
        }
    });
}

void EnemyControl::onCreate() {
    // Distance is checked on the player's inputs and not each frame, so an enemy notices nothing
    // until the next input.
    for (const char* input : playerInputs) {
        NotificationServer::addObserver(*this, input, &EnemyControl::checkPlayerInRange);
    }
}

void EnemyControl::reset(TerrainTile* theTile) {
    currentTile = theTile;
    reset();
}

// `currentTile` must be set before this runs, as the home tile, the home row and the position all
// come from it.
void EnemyControl::reset() {
    bootstrap(TerrainMachine::globalTerrainTileWidth(), TerrainMachine::globalTerrainAngle());
    // Drops the delayed hide of an earlier death, which would otherwise switch off the revived
    // enemy.
    stopRoutines();
    object().setActive(true);
    timer = 0;
    aware = false;
    alive = true;
    setTouchable(true);
    homeTile = currentTile;
    homeRow = currentTile->yIndex;
    teleportTo(currentTile);
    SetFacing();
    endHop();
}

void EnemyControl::endHop() {
    if (moveAnim) {
        moveAnim->stop();
        if (auto* path = moveAnim->object().get<SimpleAnimationMoveCharacter>()) {
            // Both ends of the path are moved to the current tile, so that no tile of an
            // interrupted hop stays referenced.
            path->startTransform = path->endTransform = currentTile->object();
        }
    }
    if (blockedAnim) {
        blockedAnim->stop();
    }
    canMove = true;
}

void EnemyControl::setTouchable(bool touchable) {
    if (auto* collider = object().get<engine::CircleCollider>()) {
        collider->setEnabled(touchable);
    }
}

void EnemyControl::checkPlayerInRange() {
    const TerrainTile* player = playerTile();
    if (!alive || !object().isActive() || !player || !currentTile) {
        return;
    }
    // With a limited range, home row 10 and `awareRange` 3, the player is noticed on rows 7 to 13
    // and forgotten on row 14. Without the limit, the range moves with the enemy and awareness
    // lasts until the next reset.
    const int row = rangeLimited ? homeRow : currentTile->yIndex;
    const bool inRange = std::abs(player->yIndex - row) <= awareRange;
    // The alert sounds only on the change from unaware to aware, not on each input within range.
    if (inRange && !aware) {
        SoundController::playSoundEventWithHaptic(alertSoundKey, &object());
    }
    aware = inRange || (aware && !rangeLimited);
}

void EnemyControl::onFrame() {
    if (!aware || !mayAct()) {
        return;
    }
    // The timer starts at 0 after a reset, so the first frame of awareness in which time passes
    // already brings an action. It stands still while the enemy is unaware or the game is paused.
    timer -= paceSeconds();
    if (timer < 0) {
        takeAction();
        timer = actionPeriod();
    }
    if (currentTile->willKillPlayer()) {
        Death();
    }
}

void EnemyControl::onContactBegin(engine::CircleCollider& other) {
    if (alive && other.layer() == "Player") {
        GameParticlePool::NextParticle(hitPlayerEffect, &other.object());
        NotificationServer::postNotification("CharacterIsHit", engine::Ref<engine::Object>(object()));
    }
}

void EnemyControl::Death() {
    if (!alive) {
        return;
    }
    // Cleared before anything is sent out: the "death" pose is also a way into this method, and a
    // second pass has to stop at the check above.
    alive = false;
    // Must come before the delayed hide is scheduled below, or it would cancel that too.
    stopRoutines();
    setTouchable(false);
    object().sendDown("PlayAnim", "death");
    SoundController::playSoundEvent(deathSoundKey);
    GameParticlePool::NextParticle(hitEffect, &object());
    AnimationHelper::playAfterDelay(this, secondsLyingDead, [this] { HideEnemy(); });
    freeHomeTile();
}

// Left in place, the piece of an enemy that blocks its tile would stay behind as an invisible wall.
void EnemyControl::freeHomeTile() {
    // A recycled home tile may hold another piece by now, so the tile is blasted only if its
    // animation object is still this enemy. The "death" that the blast sends down is harmless
    // here, because `alive` is already false.
    if (homeTile && homeTile->animatorObject() == &object() && !homeTile->playerCanOccupy()) {
        homeTile->BlastTile();
    }
}

void EnemyControl::HideEnemy() {
    object().setActive(false);
}

// Each call also plays the hop sound, including the one made by `reset`.
void EnemyControl::SetFacing(CharacterDirection dir) {
    facing = dir;
    object().sendDown("PlayAnim", poseFacing(dir));
    SoundController::playSoundEventWithHaptic(hopSoundKey, &object());
}

engine::Vec3 EnemyControl::GetInitFacing() {
    // Tile positions are measured afresh, so the forward and back steps match the current layout
    // whenever there is a tile ahead.
    resetForwardVector();
    switch (initDir) {
    case BACKWARD:
        return movementVectorBack;
    case RIGHT:
        return movementVectorRight;
    case LEFT:
        return movementVectorLeft;
    default:
        initDir = FORWARD;
        return movementVectorForward;
    }
}

// The step is the offset between two tile positions, not a unit vector: from (0, 0, 0) to a tile
// at (1, 2, 0), forward is (1, 2, 0) and back is (-1, -2, 0). With no tile ahead, the earlier
// vectors stay. The sideways vectors are not touched here.
void EnemyControl::resetForwardVector() {
    if (const TerrainTile* ahead = findTileAt(FORWARD, 1)) {
        movementVectorForward = ahead->object().position() - currentTile->object().position();
        movementVectorBack = -movementVectorForward;
    }
}

bool EnemyControl::mayAct() const {
    // The tile check lets `onFrame` use `currentTile` without testing it again.
    return alive && currentTile && !GameplayControl::instance()->IsGamePaused();
}

float EnemyControl::paceSeconds() {
    // At a relative scale of 0.5, a frame of 0.02 seconds counts as 0.01.
    return engine::time::delta() * TimeController::relativeTimeScale();
}

TerrainTile* EnemyControl::playerTile() {
    const auto player = PlayerCharacterControl::Instance();
    return player ? player->currentTile.get() : nullptr;
}
