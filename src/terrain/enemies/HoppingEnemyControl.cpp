/*
 * Gives an enemy an alert phase and then free movement by single hops. Each action sets the
 * "Alert" trigger, but `roam` runs only once the animation has called `HasBeenAlerted`. Subclasses
 * build `roam` from `tryHop` and `hopAtRandom`, which both check the target tile first.
 */
#include "terrain/enemies/HoppingEnemyControl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/animator/kinds/MoveKinds.h"
#include "run/control/GameplayControl.h"
#include "terrain/grid/TerrainTile.h"

using enum CharacterDirection;

namespace {

constexpr std::string_view alertedFlag = "hasBeenAlerted";

} // namespace

void HoppingEnemyControl::describe(engine::Type<HoppingEnemyControl>& type) {
    type.base<EnemyControl>();
    type.field("chaserAnimator", &HoppingEnemyControl::chaserAnimator);
    type.method("HasBeenAlerted", &HoppingEnemyControl::HasBeenAlerted);
}

void HoppingEnemyControl::reset() {
    EnemyControl::reset();
    // Switching an animator off makes it forget its flags and its state.
    chaserAnimator->setEnabled(false);
    chaserAnimator->setEnabled(true);
}

void HoppingEnemyControl::HasBeenAlerted() {
    chaserAnimator->setBool(alertedFlag, true);
}

void HoppingEnemyControl::takeAction() {
    chaserAnimator->setTrigger("Alert");
    // The flag lives in the animator and not in this class, so the restart in `reset` is what
    // makes a reused enemy go through its alert again.
    if (chaserAnimator->getBool(alertedFlag)) {
        roam();
    }
}

bool HoppingEnemyControl::isFree(CharacterDirection direction) const {
    const TerrainTile* tile = findTileAt(direction, 1);
    return tile && tile->playerCanOccupyAndLive();
}

bool HoppingEnemyControl::tryHop(CharacterDirection direction) {
    if (!isFree(direction)) {
        return false;
    }
    // Expects one of the four straight directions, as whatever is not forward, backward or left
    // hops right.
    hop(direction == FORWARD    ? AnimationName::forward
        : direction == BACKWARD ? AnimationName::back
        : direction == LEFT     ? AnimationName::left
                                : AnimationName::right);
    return true;
}

bool HoppingEnemyControl::hopAtRandom() {
    std::array ways{FORWARD, BACKWARD, LEFT, RIGHT};
    // Free ways are moved to the front, and the returned range is the leftover tail. If BACKWARD
    // and RIGHT are blocked, the tail has 2 entries, `freeCount` is 4 - 2 = 2, and the choice is
    // between FORWARD and LEFT.
    const auto blocked =
        std::ranges::remove_if(ways, [this](CharacterDirection way) { return !isFree(way); });
    const auto freeCount = static_cast<int>(ways.size() - blocked.size());
    return freeCount > 0 && tryHop(ways[engine::random::range(0, freeCount)]);
}

void HoppingEnemyControl::jumpTo(TerrainTile* destination, bool /*teleporting*/) {
    // The `teleporting` argument is ignored, and the base class is told false in every case.
    CharacterControl::jumpTo(destination, false);
    // The start of the hop has to scroll with the field, and must not travel with the enemy.
    moveAnim->object().get<SimpleAnimationMoveCharacter>()->startTransform = currentTile->object();
    chaserAnimator->setTrigger("Move");
}

void HoppingEnemyControl::moveFinished(TerrainTile* destination) {
    CharacterControl::moveFinished(destination);
    // Checked after the base class has finished the move: an enemy that lands on the tile of a
    // fully invulnerable player dies.
    if (currentTile == playerTile() &&
        GameplayControl::instance()->GetShieldState() == ShieldState::TOTAL_INVULN) {
        Death();
    }
}
