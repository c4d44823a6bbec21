/*
 * Hops a character from tile to tile. A hop turns the character, looks up the neighbouring tile
 * and plays either the move or, before an obstacle, the blocked animation; the end of either leads
 * to moveFinished, which decides where the character stands, ties it to that tile and plays the
 * landing squash. The canMove flag is down from the start of an animation to its end, so hops do
 * not overlap. Whatever cuts an animation short must raise it again, as abandonMove does.
 */
#include "terrain/hopping/CharacterControl.h"

#include "engine/base/EnumNames.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/animator/kinds/MoveKinds.h"
#include "presentation/animator/kinds/ScaleKinds.h"
#include "presentation/sound/SoundController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

#include <cmath>

namespace {

struct GridStep {
    int columns;
    int rows;
};

/// By `CharacterDirection`.
constexpr GridStep gridSteps[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr int directionCount = std::size(gridSteps);

// Holds a pointer to the member rather than a vector, because the vectors differ per character and
// are known only after bootstrap.
struct Heading {
    CharacterDirection direction;
    engine::Vec3 CharacterControl::* vector;
};

/// By `AnimationName`.
constexpr Heading headings[] = {
    {CharacterDirection::FORWARD, &CharacterControl::movementVectorForward},
    {CharacterDirection::BACKWARD, &CharacterControl::movementVectorBack},
    {CharacterDirection::RIGHT, &CharacterControl::movementVectorRight},
    {CharacterDirection::LEFT, &CharacterControl::movementVectorLeft},
};

void setScaleTarget(const SimpleAnimator& animator, engine::Object& subject) {
    if (auto* scaling = animator.object().get<SimpleAnimationScaleXY>()) {
        scaling->targetTransform = subject;
    }
}

void playAt(engine::ParticleSystem& effect, engine::Vec3 position) {
    effect.object().setPosition(position);
    effect.play();
}

} // namespace

void CharacterControl::describe(engine::Type<CharacterControl>& type) {
    type.field("characterObject", &CharacterControl::characterObject);
    type.field("playerProxyTransform", &CharacterControl::playerProxyTransform);
    type.field("moveAnim", &CharacterControl::moveAnim);
    type.field("blockedAnim", &CharacterControl::blockedAnim);
    type.field("preMoveAnim", &CharacterControl::preMoveAnim);
    type.field("postMoveAnim", &CharacterControl::postMoveAnim);
    type.field("collisionWidth", &CharacterControl::collisionWidth);
    type.field("raftCollisionWidth", &CharacterControl::raftCollisionWidth);
    type.field("footstepPuffs", &CharacterControl::footstepPuffs);
    type.field("trailingLine", &CharacterControl::trailingLine);
    type.field("smackWallEffect", &CharacterControl::smackWallEffect);
    type.field("particleOffset", &CharacterControl::particleOffset);
    type.field("smackParticleOffset", &CharacterControl::smackParticleOffset);
    type.field("trailOffset", &CharacterControl::trailOffset);
}

// Works out one step along each axis of the tilted grid; only the size of the angle counts, not
// its sign. For tiles of 2 at 30 degrees, forward is (1, 1.73) and right is (1.73, -1), both 2
// long and at right angles. Has to run before a hop, which takes its facing vector from here.
void CharacterControl::bootstrap(float tileSize, float tileAngle) {
    const float angle = engine::radians(std::abs(tileAngle));
    movementVectorForward = tileSize * engine::Vec3(std::sin(angle), std::cos(angle), 0);
    movementVectorRight = tileSize * engine::Vec3(std::cos(angle), -std::sin(angle), 0);
    movementVectorBack = -movementVectorForward;
    movementVectorLeft = -movementVectorRight;
}

void CharacterControl::hide() {
    if (characterObject) {
        characterObject->setActive(false);
    }
}

void CharacterControl::show() {
    if (characterObject) {
        characterObject->setActive(true);
    }
}

engine::Vec3 CharacterControl::position() const {
    // There must be a characterObject; it is not tested here.
    return characterObject->position();
}

// Finding tiles

TerrainTile* CharacterControl::findTileAt(CharacterDirection direction, int distance) const {
    // No direction means the tile underfoot, which is null for a character that has not been
    // placed.
    if (direction == CharacterDirection::NONE || !currentTile) {
        return currentTile;
    }
    const int index = static_cast<int>(direction);
    // Values outside the eight directions find no tile.
    if (index < 0 || index >= directionCount) {
        return nullptr;
    }
    // A diagonal step of (1, 1) at distance 2 leads from tile (3, 5) to (5, 7).
    return findTileAt(currentTile->xIndex + gridSteps[index].columns * distance,
                      currentTile->yIndex + gridSteps[index].rows * distance);
}

TerrainTile* CharacterControl::findTileAt(int x, int y) const {
    const TerrainMachine& terrain = *TerrainMachine::instance();
    // A moving tile keeps the column it entered by, so the column is taken from the standing tile
    // now under the character. If that is 4 and the mover's is 0, a step to column 1 becomes 5.
    // The sideways part is cut to one column, so a longer distance reaches no farther to the side
    // from a mover.
    if (currentTile && currentTile->isMoving) {
        if (const TerrainTile* below = terrain.tileAtXPosition(position().x, currentTile->yIndex)) {
            x = below->xIndex + std::clamp(x - currentTile->xIndex, -1, 1);
        }
    }
    return terrain.tileAt(x, y);
}

TerrainTile* CharacterControl::GetTileInDirectionFromChar(CharacterDirection direction,
                                                          bool useRelativeFacing, int distance) const {
    if (useRelativeFacing) {
        // Adds the facing as a turn, round the circle of eight: 7 with a facing of 2 gives 9,
        // which wraps to 1.
        const int turned = static_cast<int>(direction) + static_cast<int>(_currFacingEnum);
        direction = static_cast<CharacterDirection>(turned % directionCount);
    }
    return findTileAt(direction, distance);
}

// Hopping

void CharacterControl::UpdateCurrFacing(engine::Vec3 vector, CharacterDirection direction) {
    _currFacingVec = vector;
    _currFacingEnum = direction;
}

void CharacterControl::face(AnimationName way) {
    const Heading& heading = headings[static_cast<int>(way)];
    // The enum value's spelling is the animation's name, so renaming a value changes what is
    // played.
    characterObject->sendDown("PlayAnim", engine::enumName(way));
    UpdateCurrFacing(this->*heading.vector, heading.direction);
}

void CharacterControl::hop(AnimationName way) {
    if (!characterObject) {
        return;
    }
    face(way);
    // The character turns even when it may not hop. In that case the squash that preJump began is
    // played back, so it does not stay squashed.
    if (canMove) {
        jumpTo(findTileAt(_currFacingEnum, 1));
    } else {
        reversePreJump();
    }
}

// Sets place and tile only: the character is not hung from the tile, no landing is played, and a
// null tile changes nothing.
void CharacterControl::teleportTo(TerrainTile* tile) {
    if (tile) {
        characterObject->setPosition(tile->object().position());
        currentTile = tile;
    }
}

void CharacterControl::jumpTo(TerrainTile* destination, bool /*teleporting*/) {
    // Tested here as well as in hop, for callers that pass a destination directly.
    if (!canMove || !destination) {
        return;
    }
    // An empty tile over water can be occupied, so a deadly hop goes through as a normal one.
    if (!destination->playerCanOccupy()) {
        blockJumpTo(destination);
        return;
    }
    recentlyImpactedAWall = false;
    leaveFor(*destination, *moveAnim);
    startTrail();
    // The tile is held by reference for the length of the animation. If the reference is empty by
    // then, moveFinished keeps the character on its current tile.
    moveAnim->goForward(
        whileAlive([this, tile = engine::Ref<TerrainTile>(destination)] { moveFinished(tile); }));
}

void CharacterControl::blockJumpTo(TerrainTile* destination) {
    if (!destination) {
        return;
    }
    leaveFor(*destination, *blockedAnim);
    if (destination->gamePiece && smackWallEffect) {
        recentlyImpactedAWall = true;
        playAt(*smackWallEffect, position() + smackParticleOffset);
    }
    SoundController::playSoundEvent(destination->GetImpactSound(), characterObject);
    // A blocked hop ends like any other, but on the tile it began from, so the character is
    // settled there again and regains its freedom to move.
    blockedAnim->goForward(whileAlive([this] { moveFinished(currentTile); }));
}

void CharacterControl::leaveFor(TerrainTile& destination, SimpleAnimator& animator) {
    canMove = false;
    markStart();
    aim(animator, *characterObject, destination);
}

void CharacterControl::markStart() {
    // The character itself moves during the animation, so its starting place is kept in a separate
    // transform.
    playerProxyTransform->setPosition(position());
}

void CharacterControl::aim(SimpleAnimator& animator, engine::Object& subject,
                           TerrainTile& destination) const {
    // Sets the path only on animators that have a move component; the scale target is set either
    // way.
    if (auto* movement = animator.object().get<SimpleAnimationMoveCharacter>()) {
        movement->characterTransform = subject;
        movement->startTransform = playerProxyTransform;
        movement->endTransform = destination.object();
    }
    setScaleTarget(animator, subject);
}

void CharacterControl::moveFinished(TerrainTile* destination) {
    // Checked on landing rather than at take-off, because movers travel on during the hop. If the
    // tile would kill, a mover that overlaps its centre is taken instead: this is how a character
    // boards a raft.
    if (destination && destination->willKillPlayer()) {
        const engine::Vec3 spot = destination->object().position();
        if (TerrainTile* mover = destination->parentSlice->collidesWithCharacter(*this, spot)) {
            destination = mover;
        }
    }
    // Without a destination the character stays with the tile it had.
    if (destination) {
        currentTile = destination;
    }
    if (currentTile && characterObject) {
        settleOn(*currentTile);
    }
    // Raised before the landing squash, so the next hop need not wait for it, and a missing
    // postMoveAnim cannot hold the character fast.
    canMove = true;
    postJump(whileAlive(&CharacterControl::reversePostJump));
    endTrail();
}

void CharacterControl::settleOn(TerrainTile& tile) {
    // As a child of the tile, the character is carried along when the tile or its row moves.
    characterObject->setParent(&tile.object());
    if (tile.isMoving) {
        // On a mover the character keeps the spot where it came down, apart from a pull towards
        // the centre, and the tile plays the sound. On a standing tile it is set exactly on the
        // centre.
        tile.landOnTile(*characterObject, *this);
    } else {
        SoundController::playSoundEvent(tile.GetImpactSound(), characterObject);
        characterObject->setPosition(tile.object().position());
    }
}

void CharacterControl::startTrail() {
    if (trailingLine) {
        trailingLine->object().setParent(characterObject, engine::Keep::Local);
        trailingLine->object().setLocalPosition(trailOffset);
        // Cleared after the trail has been moved, or it would draw a streak from its old place to
        // the new one.
        trailingLine->clear();
        trailingLine->setEmitting(true);
    }
}

void CharacterControl::endTrail() {
    if (trailingLine) {
        // Back under this object, so that it no longer depends on the character or its tile.
        trailingLine->object().setParent(&object(), engine::Keep::Local);
        trailingLine->setEmitting(false);
        trailingLine->clear();
    }
}

// Squashes

bool CharacterControl::prepareSquash(SimpleAnimator* animator) {
    // False tells the caller to skip the squash altogether.
    if (!animator || !characterObject) {
        return false;
    }
    setScaleTarget(*animator, *characterObject);
    return true;
}

// If the animator or the character is missing, afterDone is not called, so nothing essential may
// hang on it.
void CharacterControl::preJump(engine::Action afterDone) {
    if (prepareSquash(preMoveAnim)) {
        preMoveAnim->goForward(std::move(afterDone));
    }
}

void CharacterControl::reversePreJump() {
    if (prepareSquash(preMoveAnim)) {
        preMoveAnim->goReverse();
    }
}

void CharacterControl::postJump(engine::Action afterDone) {
    if (!prepareSquash(postMoveAnim)) {
        return;
    }
    // No puffs rise from a tile that kills. A character without a tile counts as standing on firm
    // ground.
    const bool isOnFirmGround = !currentTile || !currentTile->willKillPlayer();
    if (footstepPuffs && isOnFirmGround) {
        playAt(*footstepPuffs, position() + particleOffset);
    }
    postMoveAnim->goForward(std::move(afterDone));
}

void CharacterControl::reversePostJump() {
    if (prepareSquash(postMoveAnim)) {
        postMoveAnim->goReverse();
    }
}

void CharacterControl::ResetSquishes() {
    for (SimpleAnimator* squash : {preMoveAnim.get(), postMoveAnim.get()}) {
        if (squash) {
            squash->moveToFront();
        }
    }
}

// Interruptions

std::array<SimpleAnimator*, 4> CharacterControl::animators() const {
    return {moveAnim, blockedAnim, preMoveAnim, postMoveAnim};
}

void CharacterControl::StopAllAnimationBehaviors(bool reset, float resetDelay) {
    for (SimpleAnimator* animator : animators()) {
        // Only animators that are playing are stopped and noted, so a later unstopAll does not
        // wake the idle ones.
        if (animator && animator->animationIsPlaying()) {
            animator->stop();
            haltedAnimators.emplace_back(animator);
        }
    }
    if (reset) {
        PLSR::DoIn(resetDelay, [this] { unstopAll(); }).ownedBy(*this);
    }
}

void CharacterControl::unstopAll() {
    // The list is emptied before the loop, so a halt set off by a resumed animator goes into a
    // fresh list and not the one being walked.
    for (SimpleAnimator* animator : std::exchange(haltedAnimators, {})) {
        if (animator) {
            animator->unstop();
        }
    }
}

void CharacterControl::abandonMove() {
    StopAllAnimationBehaviors(false, 0);
    // Forgotten, so that a later unstopAll cannot resume the hop just given up.
    haltedAnimators.clear();
    endTrail();
    // The stopped hop does not get to moveFinished, so the trail and the flag are put right here.
    // The current tile is still the one the character set out from.
    canMove = true;
}
