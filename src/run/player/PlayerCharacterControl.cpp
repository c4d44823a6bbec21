/*
 * Turns move notifications into hops and does the player's own bookkeeping around those of
 * CharacterControl. A hop sends two things on the way: the figure, moved by the base class, and
 * the collider, moved by its own animator. When the hop is over, moveFinished settles the score
 * and the row entered, then parents the collider to the tile. Every frame also counts alive time
 * and the wait for the idle animation, and the late frame sets the shadow's height from the
 * collider. bootstrap must come before any shadow fade, since it records the opacity to which the
 * fades return.
 */
#include "run/player/PlayerCharacterControl.h"

#include "core/notifications/NotificationServer.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/input/MoveNotifications.h"
#include "screens/run/TappingPromptPanel.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr float timeBeforeIdle = 3;
// Share of the full height: a figure at 0.85 counts as squished, one at 0.9 does not.
constexpr float squishedBelowScale = 0.9f;
constexpr float airborneShadowOpacity = 0.1f;
constexpr float slideOntoTileSeconds = 0.1f;

// The material is held by shared pointer in both lambdas, so it outlives a change of shadow while
// the tween still runs. The fade starts from whatever alpha the material has at that time.
engine::Tween fadeShadow(const std::shared_ptr<engine::Material>& material, float opacity, float seconds) {
    return engine::tween::to([material] { return material->tint.a; },
                             [material](float value) { material->tint.a = value; }, opacity, seconds);
}

} // namespace

void PlayerCharacterControl::ShadowFadeSettings::describe(engine::Type<ShadowFadeSettings>& type) {
    type.field("fadeTimeIn", &ShadowFadeSettings::fadeTimeIn);
    type.field("fadeTimeOut", &ShadowFadeSettings::fadeTimeOut);
    type.field("easeIn", &ShadowFadeSettings::easeIn);
    type.field("easeOut", &ShadowFadeSettings::easeOut);
    type.field("loops", &ShadowFadeSettings::loops);
}

void PlayerCharacterControl::ShadowFadeSettings::Fade(float originalValue, GameplayControl& controller) {
    // Clears what an earlier Fade of the same settings left behind, so calling Fade twice restarts
    // it instead of running two tweens on one alpha.
    Kill(originalValue, controller);
    const int passes = loops ? engine::Tween::endless : 1;
    // The material is captured now, so the way back acts on the shadow that was faded even if the
    // controller has another one by then.
    const auto fadeBack = [this, originalValue, material = controller.playerShadow()] {
        fadeTween = fadeShadow(material, originalValue, fadeTimeOut).ease(easeOut);
    };
    // A single pass ends at the airborne opacity of 0.1, so fadeBack has to bring the shadow back
    // over fadeTimeOut. A looping fade goes to and fro by itself.
    fadeTween = fadeShadow(controller.playerShadow(), airborneShadowOpacity, fadeTimeIn)
                    .ease(easeIn)
                    .loops(passes, engine::Loop::Yoyo)
                    .ownedBy(*controller.character)
                    .onComplete(fadeBack);
    if (GameplayControl::ShadowUnderPlayer* shadow = controller.activeShadow()) {
        shadow->PunchScaleInAndOut(fadeTimeIn, fadeTimeOut, passes);
    }
}

// Stops this fade at once and puts the shadow back to its resting look. Only the tween of these
// settings is stopped; the hopping and the victory fades are two objects that work on the same
// material, so one has to be killed before the other takes over.
void PlayerCharacterControl::ShadowFadeSettings::Kill(float originalValue, GameplayControl& controller) {
    // The tween goes first, or its next update would overwrite the tint set below.
    fadeTween.kill();
    controller.playerShadow()->tint = engine::Color::black().withAlpha(originalValue);
    if (GameplayControl::ShadowUnderPlayer* shadow = controller.activeShadow()) {
        shadow->KillAndReset();
    }
}

void PlayerCharacterControl::describe(engine::Type<PlayerCharacterControl>& type) {
    type.base<CharacterControl>();
    type.field("gameplayControlRef", &PlayerCharacterControl::gameplayControlRef);
    type.field("collisionAnim", &PlayerCharacterControl::collisionAnim);
    type.field("collisionObject", &PlayerCharacterControl::collisionObject);
    type.field("debug", &PlayerCharacterControl::debug);
    type.field("hoppingFadeSettings", &PlayerCharacterControl::hoppingFadeSettings);
    type.field("victoryAnimationFadeLoop", &PlayerCharacterControl::victoryAnimationFadeLoop);
}

engine::Ref<PlayerCharacterControl> PlayerCharacterControl::Instance() {
    const GameplayControl* run = GameplayControl::instance();
    return run ? run->character : nullptr;
}

bool PlayerCharacterControl::IsIdlePlaying() {
    const PlayerCharacterControl* player = Instance();
    return player && player->currentlyPlayingIdle;
}

void PlayerCharacterControl::onCreate() {
    PLSR::Responder("PlayerControl", [this] { return this; }, *this);
}

void PlayerCharacterControl::bootstrap(float tileSize, float tileAngle) {
    CharacterControl::bootstrap(tileSize, tileAngle);
    observeInput();
    NotificationServer::addObserver(*this, "PlayerCharacterNoLongerInLevel",
                                    &PlayerCharacterControl::stopAliveTime);
    NotificationServer::addObserver(*this, "VictoryPlayed", &PlayerCharacterControl::startIdleLoop);
    // Read before any fade has run. Taken in the middle of one, the thinned value, say 0.1, would
    // become the opacity that every later Kill restores.
    originalShadowOpacity = gameplayControlRef->playerShadow()->tint.a;
}

void PlayerCharacterControl::onFrame() {
    if (countsAliveTime && !gameplayControlRef->IsGamePaused()) {
        AliveTime += engine::time::delta();
    }
    countTowardsIdle();
}

void PlayerCharacterControl::onLateFrame() {
    if (characterObject) {
        keepShadowOnGround();
    }
    updateDebugColl();
}

// Moves

void PlayerCharacterControl::observeInput() {
    // Each notification is bound to one direction for good; the lambda copies `way`, as the
    // observer outlives this call.
    const auto hopOn = [this](std::string_view notification, AnimationName way) {
        NotificationServer::addObserver(*this, notification, [this, way] { moveAsAsked(way); });
    };
    hopOn(moves::up, AnimationName::forward);
    hopOn(moves::tap, AnimationName::forward);
    hopOn(moves::right, AnimationName::right);
    hopOn(moves::left, AnimationName::left);
    hopOn(moves::down, AnimationName::back);
    // Pressing down only winds the figure up. The hop waits for one of the five notifications
    // above.
    NotificationServer::addObserver(*this, moves::startTap, [this] {
        if (!cantMove()) {
            preJump();
        }
    });
}

bool PlayerCharacterControl::cantMove() const {
    return gameplayControlRef->movementPrevented || gameplayControlRef->InCutscene;
}

// The idle state is cleared before the hop, so that the victory fade has let go of the shadow when
// the hop's own fade starts. A refused move leaves the idle count as it was.
void PlayerCharacterControl::moveAsAsked(AnimationName way) {
    if (!cantMove()) {
        ResetIdleCounter();
        hop(way);
    }
}

// Held back by a cutscene alone; movementPrevented is not asked here. Any direction other than
// right, back and left hops forward.
void PlayerCharacterControl::JumpAtFacingDirection() {
    if (gameplayControlRef->InCutscene) {
        return;
    }
    switch (GetCurrFacingEnum()) {
    case CharacterDirection::RIGHT:
        return jumpRight();
    case CharacterDirection::BACKWARD:
        return jumpBackward();
    case CharacterDirection::LEFT:
        return jumpLeft();
    default:
        return jumpForward();
    }
}

void PlayerCharacterControl::ForcePlayAnimationAndUpdate(AnimationName name) {
    VictoryAnimationFadeLoop(true);
    face(name);
}

// While the idle animation plays nothing happens and `afterDone` is dropped, so a caller can't
// count on it being run.
void PlayerCharacterControl::preJump(engine::Action afterDone) {
    if (!currentlyPlayingIdle) {
        CharacterControl::preJump(std::move(afterDone));
    }
}

void PlayerCharacterControl::teleportTo(TerrainTile* tile) {
    if (!tile) {
        return;
    }
    // A hop under way has to go first, or it could still land on its old destination after the
    // teleport.
    abandonMove();
    CharacterControl::teleportTo(tile);
    // Written directly instead of through enterSlice, so teleporting off a water row does not post
    // "PlayerJumpedOffWaterSlice". The hop on the spot below then ends in a row that already
    // counts as entered.
    _prevSlice = _preChasmSlice = tile->parentSlice;
    putColliderOn(*tile);
    jumpTo(tile, true);
}

void PlayerCharacterControl::jumpTo(TerrainTile* destination, bool teleporting) {
    if (!destination) {
        return;
    }
    // ResetStats and leaveField switch the collider off; the next hop or teleport brings it back
    // here.
    collisionObject->setActive(true);
    if (isClosedOff(*destination)) {
        blockJumpTo(destination);
    } else if (!teleporting) {
        SoundController::playSoundEvent("CHR_DefaultJump");
    }
    CharacterControl::jumpTo(destination, teleporting);
    HoppingShadowTween();
    carryCollider(*destination);
    ++Hops;
}

// With no storm to keep the player from the rows that are about to be recycled, its row is a wall.
bool PlayerCharacterControl::isClosedOff(const TerrainTile& destination) const {
    const TerrainMachine& terrain = *gameplayControlRef->terrain;
    const TerrainSlice* deathRow = terrain.IsDeathWallDisabled() ? terrain.GetCurrDeathSlice() : nullptr;
    // With the death row at 4, a hop from row 5 to row 4 is closed off, and so is one from 4 to 3.
    // A sideways hop within row 4 stays open, because its destination is not behind the current
    // row. Without a current tile nothing is closed off.
    return deathRow && currentTile && destination.yIndex <= deathRow->rowNumber &&
           destination.yIndex < currentTile->yIndex;
}

void PlayerCharacterControl::blockJumpTo(TerrainTile* destination) {
    if (destination) {
        CharacterControl::blockJumpTo(destination);
        carryCollider(*destination);
    }
}

// Settles the score and the row before the base class finishes the move. With a null destination
// that bookkeeping is skipped, but the base class is still told and the collider still goes to the
// current tile.
void PlayerCharacterControl::moveFinished(TerrainTile* destination) {
    if (destination) {
        if (destination->yIndex > Score) {
            // A chasm raises the score but is not remembered as the place before it. Landing in a
            // chasm in row 8 from row 7 makes Score 8 and leaves _preChasmSlice on row 7, which is
            // the rim that CharacterFall asks for.
            if (destination->parentSlice->terrainType() != TerrainType::chasm) {
                _preChasmSlice = destination->parentSlice;
            }
            reachRow(destination->yIndex);
        }
        enterSlice(destination->parentSlice);
    }
    CharacterControl::moveFinished(destination);
    // Tested after the base call, so the collider follows the tile and figure as they stand once
    // the move is finished.
    if (currentTile && characterObject) {
        putColliderOn(*currentTile);
        // On a raft the figure stands wherever it came down.
        collisionObject->setPosition(position());
    }
}

void PlayerCharacterControl::ChangeTile(TerrainTile* tile) {
    if (!tile || !characterObject) {
        return;
    }
    currentTile = tile;
    putColliderOn(*tile);
    reachRow(tile->yIndex);
    enterSlice(tile->parentSlice);
    // A moving tile takes over the landing itself; for the others the impact sound is played here.
    if (tile->isMoving) {
        tile->landOnTile(*characterObject, *this);
    } else {
        SoundController::playSoundEvent(tile->GetImpactSound(), characterObject);
    }
    // Parenting comes before the tween, since the local zero it heads for has to be the new tile's
    // origin, not the old one's.
    characterObject->setParent(&tile->object());
    engine::tween::moveLocal(*characterObject, engine::Vec3(0), slideOntoTileSeconds)
        .ease(engine::Ease::Linear);
}

void PlayerCharacterControl::leaveField() {
    abandonMove();
    collisionAnim->stop();
    collisionObject->setActive(false);
    // After a hop the collider hangs under a tile. Taking it back under the player's own object
    // frees it from the field.
    collisionObject->setParent(&object());
    // With no figure, the shadow, the idle count and the debug box rest until another is set.
    characterObject = nullptr;
    currentTile = nullptr;
}

// Score

void PlayerCharacterControl::reachRow(int row) {
    // Set before the notification, so an observer that reads Score finds the new row.
    Score = row;
    NotificationServer::postNotification("PlayerMovedForward", row);
    currentSliceYIndex = row;
}

// Tells rows apart by slice, so hops within one water row say nothing, while going from one water
// row to another posts the notification. The first row entered has no predecessor to leave.
void PlayerCharacterControl::enterSlice(TerrainSlice* slice) {
    if (slice == _prevSlice) {
        return;
    }
    if (_prevSlice && _prevSlice->terrainType() == TerrainType::water) {
        NotificationServer::postNotification("PlayerJumpedOffWaterSlice");
    }
    _prevSlice = slice;
}

void PlayerCharacterControl::ResetStats() {
    stopAliveTime();
    Score = 0;
    Hops = 0;
    AliveTime = 0;
    collisionObject->setActive(false);
}

void PlayerCharacterControl::startAliveTime() {
    AliveTime = 0;
    countsAliveTime = true;
}

// The collider

void PlayerCharacterControl::carryCollider(TerrainTile& destination) {
    aim(*collisionAnim, *collisionObject, destination);
    collisionAnim->goForward();
}

void PlayerCharacterControl::putColliderOn(TerrainTile& tile) {
    // After a bump it would otherwise carry on into the obstacle, and stay there.
    collisionAnim->stop();
    // The world position is set after parenting, so the collider ends on the tile whatever offset
    // it had under its former parent.
    collisionObject->setParent(&tile.object());
    collisionObject->setPosition(tile.object().position());
}

void PlayerCharacterControl::updateDebugColl() {
    if (!debug) {
        return;
    }
    debug->setActive(gameplayControlRef->showDebugs && characterObject);
    // Width and position are refreshed only while the box shows.
    if (debug->isActiveSelf()) {
        debug->setLocalScale({collisionWidth, 1, 1});
        debug->setPosition(position());
    }
}

// Idling and the shadow

bool PlayerCharacterControl::isSquished() const {
    return characterObject && characterObject->localScale().y < squishedBelowScale;
}

void PlayerCharacterControl::countTowardsIdle() {
    const GameplayControl& run = *gameplayControlRef;
    // These cases pause the count without clearing it: after two seconds of waiting and a game
    // pause, one more second is enough.
    if (!characterObject || !run.playerIsAlive || run.isPaused() || currentlyPlayingIdle || isSquished() ||
        isWebbed) {
        return;
    }
    elapsedTimeToIdle += engine::time::delta();
    if (elapsedTimeToIdle < timeBeforeIdle) {
        // Runs on each counted frame below three seconds. That is also how the prompt goes away
        // after a move: the move clears the idle flag, and the next counted frame hides the panel.
        TappingPromptPanel::HidePanel();
        return;
    }
    // Cleared for the next wait, as the idle flag set below keeps this method from counting until
    // a move resets it.
    elapsedTimeToIdle = 0;
    characterObject->sendDown("PlayAnim", "victory");
    startIdleLoop();
    TappingPromptPanel::ShowPanel();
}

// Can be called again while idling, since Fade first kills the loop that is running.
void PlayerCharacterControl::startIdleLoop() {
    currentlyPlayingIdle = true;
    VictoryAnimationFadeLoop(false);
}

void PlayerCharacterControl::ResetIdleCounter() {
    elapsedTimeToIdle = 0;
    currentlyPlayingIdle = false;
    VictoryAnimationFadeLoop(true);
}

void PlayerCharacterControl::HoppingShadowTween() {
    hoppingFadeSettings.Fade(originalShadowOpacity, *gameplayControlRef);
}

void PlayerCharacterControl::VictoryAnimationFadeLoop(bool kill) {
    if (kill) {
        victoryAnimationFadeLoop.Kill(originalShadowOpacity, *gameplayControlRef);
    } else {
        victoryAnimationFadeLoop.Fade(originalShadowOpacity, *gameplayControlRef);
    }
}

// The shadow is part of the figure, so it would ride the hop's arc. The collider takes the same way without
// it.
void PlayerCharacterControl::keepShadowOnGround() {
    if (const GameplayControl::ShadowUnderPlayer* active = gameplayControlRef->activeShadow()) {
        engine::Object& shadow = *active->shadow;
        const bool isInTheAir = moveAnim->animationIsPlaying() && !gameplayControlRef->InCutscene;
        // The collider's world position is brought into the space of the shadow's parent, and only
        // its height is used. With an unscaled, upright parent 1 unit above the collider, y is -1,
        // which cancels the rise. On the ground or in a cutscene the shadow sits at 0.
        const float y = isInTheAir ? shadow.parent()->toLocal(collisionObject->position()).y : 0;
        shadow.setLocalPosition({0, y, shadow.localPosition().z});
    }
}
