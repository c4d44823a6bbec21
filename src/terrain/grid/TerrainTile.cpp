/*
 * Keeps one cell's piece, its picture and its collider in step. Laying a piece first clears the
 * cell, then shows either a still image at once or a borrowed animation object a frame later.
 * Questions about standing, dying and sound are answered by the piece if there is one and
 * otherwise by the parent row, so a tile needs its row before it is asked. Blasting, hiding and
 * picking up all end in forgetPiece, which gives back the borrowed object and unblocks the cell.
 * Tiles under a wide piece hold a shared blank piece, by which the rest of the wide piece is
 * found.
 */
#include "terrain/grid/TerrainTile.h"

#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorImage.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "run/pools/AnimatorPool.h"
#include "run/pools/GameParticlePool.h"
#include "terrain/enemies/EnemyControl.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/hopping/CharacterControl.h"
#include "terrain/levels/LevelData.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceAnimator.h"
#include "terrain/pieces/GamePieceController.h"

#include <cmath>

namespace {

/// `from` and the active objects below it, leaving out `skipped` and what it holds.
void gatherAllBut(engine::Object& from, const engine::Object& skipped,
                  std::vector<engine::Ref<engine::Object>>& into) {
    if (&from == &skipped || !from.isActive()) {
        return;
    }
    into.emplace_back(&from);
    for (const auto& child : from.children()) {
        gatherAllBut(*child, skipped, into);
    }
}

/// Puts a passable piece behind whoever stands on it.
constexpr float passableDepth = 0.25f;
constexpr float deathSeconds = 1;

GamePiece* blankPiece() {
    const GamePieceController* pieces = GamePieceController::instance();
    return pieces ? pieces->blankPiece.get() : nullptr;
}

bool isActivePiece(const engine::Object& object) {
    // Looks at the object's own switch, so a piece counts even while something above it is
    // inactive.
    return object.isActiveSelf() && object.get<GamePiece>();
}

} // namespace

void TerrainTile::describe(engine::Type<TerrainTile>& type) {
    type.field("svgRenderer", &TerrainTile::svgRenderer);
    type.field("debug", &TerrainTile::debug);
    type.field("collisionWidth", &TerrainTile::collisionWidth);
    type.method("BlastTile", &TerrainTile::BlastTile);
    type.method("HideTile", &TerrainTile::HideTile);
    type.method("PickupPowerup", &TerrainTile::PickupPowerup);
    type.method("SetFatal", &TerrainTile::SetFatal);
    type.method("SetSafe", &TerrainTile::SetSafe);
}

// Laying pieces

void TerrainTile::reset(GamePiece* piece, TerrainSlice& parent, int x, int y) {
    clearContents();
    parentSlice = parent;
    xIndex = x;
    yIndex = y;
    object().setName(fmt::format("tile[{},{}]", x, y));
    const engine::Vec3 scale = object().localScale();
    // Undoes a mirroring left from earlier use: an x scale of -1 becomes 1 and the size is kept.
    object().setLocalScale({std::abs(scale.x), scale.y, scale.z});

    gamePiece = piece;
    // Only a piece that blocks the way has a live collider; empty tiles and passable pieces have
    // none.
    GetCollider().setEnabled(piece && !piece->isPassable);
    if (piece) {
        tileIsFatal = piece->isFatal;
        // Shots fly over low obstacles, and tell them from the others by this layer.
        object().setLayer(piece->object().layer() == "LowObstacle" ? "LowObstacle" : "Obstacle");
        showPiece();
    }
}

void TerrainTile::resetToWideBlocker() {
    // The row and the indices are left as they are, so the tile must have been through reset
    // before. Clearing also hides its picture, which leaves the wide piece's own image as the only
    // one seen.
    clearContents();
    gamePiece = blankPiece();
    tileIsFatal = false;
    object().setLayer("Obstacle");
    GetCollider().setEnabled(true);
}

void TerrainTile::clearContents() {
    // An earlier piece may still be waiting to appear, or to vanish.
    stopRoutines();
    TryRemoveAnimator();
    // An enemy that lives on elsewhere is no longer this tile's: the pool reclaims it with its new row.
    borrowedAnimator = nullptr;
    GameParticlePool::ReturnParticleChildren(&object());
    // Walks a copy of the list, since returning or destroying a child changes the real one.
    // Children that are not active pieces, such as the tile's own image, are kept.
    for (engine::Object* child : object().childrenSnapshot()) {
        if (!child || !isActivePiece(*child)) {
            continue;
        }
        // A lent object belongs to the pool and goes back there; destroying it would take it from
        // the pool for good.
        if (AnimatorPool::isOnLoan(child)) {
            AnimatorPool::ReturnAnimator(child);
        } else {
            child->destroyNow();
        }
    }
    svgRenderer->setEnabled(false);
    showDebug(false);
}

void TerrainTile::showPiece() {
    if (gamePiece->GetAnimator()) {
        start([this]() -> engine::Routine {
            co_await engine::nextFrame();
            InitAnimator();
        });
    } else {
        svgRenderer->setArt(gamePiece->spriteAt(xIndex, yIndex));
        svgRenderer->setColor(gamePiece->renderColor);
        svgRenderer->setEnabled(true);
        const auto width = static_cast<float>(gamePiece->tileWidth);
        // A wide image is moved left, over the tiles it covers: width 3 gives -1.5 and width 2
        // gives -1. A single piece stays centred.
        placePiece(svgRenderer->object(), width > 1 ? -width / 2 : 0);
    }

    const GameplayControl* run = GameplayControl::instance();
    if (isMoving && debug && run && run->showDebugs) {
        debug->setLocalScale({static_cast<float>(gamePiece->tileWidth), 1, 1});
        showDebug(true);
    }
}

void TerrainTile::placePiece(engine::Object& view, float x) const {
    view.setLocalPosition({x, gamePiece->yOffset, gamePiece->isPassable ? passableDepth : 0});
    // An upright piece turns against the tilt that the row was given: a terrain angle of 12 is met
    // by -12.
    view.setLocalAngle(gamePiece->upright ? -TerrainMachine::globalTerrainAngle() : 0);
    view.setLocalScale(engine::Vec3(gamePiece->scale));
}

void TerrainTile::InitAnimator() {
    // The piece may have been removed in the frame since it was laid, as forgetPiece does not stop
    // the waiting routine, so it is tested again here.
    engine::Object* view = gamePiece ? AnimatorPool::NextAnimator(&gamePiece->object(), object()) : nullptr;
    if (!view) {
        return;
    }
    borrowedAnimator = view;
    placePiece(*view, 0);
    // An enemy is told which tile it starts from, and a powerup is announced to observers. Any
    // other animated piece must carry a GamePieceAnimator, which is used without a test.
    if (auto* enemy = view->get<EnemyControl>()) {
        enemy->reset(this);
    } else if (isPowerup()) {
        NotificationServer::postNotification("PickupPlacedInLevel", object());
    } else {
        view->get<GamePieceAnimator>()->PlayAnim();
    }
}

// Questions

const engine::VectorImage* TerrainTile::stillBlocker() const {
    // Both flags must be clear: SetSafe on the tile does not turn a piece that is fatal by its
    // template into a harmless blocker.
    const bool blocks = gamePiece && !gamePiece->isPassable && !tileIsFatal && !gamePiece->isFatal;
    return blocks && svgRenderer && svgRenderer->isActiveAndEnabled() ? svgRenderer.get() : nullptr;
}

bool TerrainTile::playerCanOccupy() const {
    return !gamePiece || gamePiece->isPassable;
}

bool TerrainTile::playerCanOccupyAndLive() const {
    // Differs from playerCanOccupy only on an empty tile. Over water that one says yes and this
    // one no, which is how a character can hop to its death.
    return gamePiece ? gamePiece->isPassable : !parentSlice->IsSliceLethal();
}

bool TerrainTile::dropCanOccupy() const {
    // A tile without a piece of its own may still have a piece object hanging from it, and a drop
    // would then land on top of that.
    return !gamePiece &&
           std::ranges::none_of(object().children(), [](const auto& child) { return isActivePiece(*child); });
}

bool TerrainTile::willKillPlayer() const {
    // With a piece, the tile's own flag decides even on water, so a harmless raft saves the
    // character. The flag can be changed per tile without touching the shared piece.
    return gamePiece ? tileIsFatal : parentSlice->IsSliceLethal();
}

bool TerrainTile::isFinishLine() const {
    if (parentSlice->terrainType() != TerrainType::finish) {
        return false;
    }
    const LevelData* level = TerrainMachine::instance()->GetLevelData();
    // On a level without an end, or with no level data, a finish row does not count as the finish.
    return level && !level->IsInfinite();
}

bool TerrainTile::IsTileASpikeTrap() const {
    const engine::Object* view = animatorObject();
    // Goes by the tag of the borrowed object, so a piece shown as a still image is never taken for
    // a trap.
    return view && view->tag() == "Projectile";
}

bool TerrainTile::isTileOnWaterSlice() const {
    return parentSlice->terrainType() == TerrainType::water;
}

bool TerrainTile::isPowerup() const {
    return gamePiece && gamePiece->GetPowerup();
}

std::string_view TerrainTile::GetImpactSound() const {
    return gamePiece ? std::string_view(gamePiece->impactSound) : parentSlice->GetImpactSound();
}

bool TerrainTile::crossesXPosition(float worldX) const {
    // Both edges count, so a point midway between two neighbours lies on both.
    return std::abs(worldX - object().position().x) <= TerrainMachine::globalTerrainTileWidth() / 2;
}

bool TerrainTile::collidesWithRange(float width, engine::Vec3 atPosition) const {
    if (!gamePiece) {
        return false;
    }
    // A piece 2 wide and a width of 1 give a reach of 1.5, used for x and y alike.
    const float reach = (static_cast<float>(gamePiece->tileWidth) + width) / 2;
    const engine::Vec3 gap = glm::abs(object().position() - atPosition);
    return gap.x <= reach && gap.y <= reach;
}

std::string TerrainTile::ToString() const {
    const bool hasImage = gamePiece && gamePiece->sprite;
    return fmt::format("{} tile at {},{} on a {} terrain", hasImage ? gamePiece->sprite.name() : "clear",
                       xIndex, yIndex, engine::enumName(parentSlice->terrainType()));
}

// What happens to a tile

void TerrainTile::landOnTile(engine::Object& charObject, const CharacterControl& charControl) {
    const engine::Vec2 toCenter = object().position() - charObject.position();
    // With a collisionWidth of 1.4, a landing within 0.7 of the centre is left where it is.
    // Farther out, the character is shifted towards the centre by its own collision width: from
    // 1.0 away with a width of 0.4, it ends 0.6 away. The test also keeps a zero distance from
    // being normalized.
    if (isMoving && glm::length(toCenter) > collisionWidth / 2) {
        const engine::Vec2 pull = glm::normalize(toCenter) * charControl.collisionWidth;
        charObject.setPosition(charObject.position() + engine::Vec3(pull, 0));
    }
    SoundController::playSoundEvent(GetImpactSound(), &object());
    dipAllBut(charObject);
}

void TerrainTile::dipAllBut(const engine::Object& rider) {
    // The rider hangs from this tile too, and has no dip of its own. Whatever else the tile holds dips with
    // it.
    std::vector<engine::Ref<engine::Object>> dipping;
    // The list is complete before the first message goes out, so a receiver that changes the
    // hierarchy cannot disturb the walk. Entries that vanish meanwhile are skipped below.
    gatherAllBut(object(), rider, dipping);
    for (const engine::Ref<engine::Object>& each : dipping) {
        if (each) {
            each->send("PlayAnim", "dip");
        }
    }
}

void TerrainTile::BlastTile() {
    // Switched off before the death animation, so the dying enemy no longer blocks during it.
    GetCollider().setEnabled(false);
    engine::Object* view = animatorObject();
    if (!view || view->layer() != "Enemy") {
        // A hit on a covered tile has to remove the whole wide piece, which only its head tile can
        // do.
        headTile().HideTile();
        return;
    }
    view->send("PlayAnim", "death");
    if (gamePiece) {
        gamePiece->DestructGamePiece(*view);
    }
    // The piece stays on the tile until the wait is over. If the tile is laid anew before that,
    // clearing it stops this routine, so the new piece is not hidden by the old one's death.
    start([this]() -> engine::Routine {
        co_await engine::seconds(deathSeconds);
        HideTile();
    });
}

TerrainTile& TerrainTile::headTile() {
    // The first test keeps an empty tile from passing for a covered one when there is no
    // controller and the blank piece is null too.
    const bool isCovered = gamePiece && gamePiece == blankPiece();
    TerrainTile* right = isCovered ? parentSlice->tileAtGameboardPosition(xIndex + 1) : nullptr;
    // Steps right until a tile is not blank: from column 3 under a piece of width 3 at column 5,
    // it goes through 4 to 5. At the row's end the last tile reached is the answer.
    return right ? right->headTile() : *this;
}

void TerrainTile::HideTile() {
    // Kept aside because forgetPiece clears the member, while the piece is still needed for its
    // destruction and its width.
    const GamePiece* piece = gamePiece;
    if (!piece) {
        return;
    }
    forgetPiece();
    piece->DestructGamePiece(object());

    // The tiles under a wide piece would otherwise block the way unseen.
    for (int offset = 1; offset < piece->tileWidth && !isMoving; ++offset) {
        TerrainTile* covered = parentSlice->tileAtGameboardPosition(xIndex - offset);
        // Only tiles that are still blank are freed; one that has been given another piece keeps
        // it.
        if (covered && covered->gamePiece == blankPiece()) {
            covered->forgetPiece();
        }
    }
}

void TerrainTile::PickupPowerup() {
    // The piece goes without its DestructGamePiece, unlike in HideTile.
    forgetPiece();
}

void TerrainTile::forgetPiece() {
    // Gives the object back even if it is in view.
    RemoveAnimator();
    svgRenderer->setEnabled(false);
    GetCollider().setEnabled(false);
    gamePiece = nullptr;
}

// The borrowed animation object

engine::Object* TerrainTile::animatorObject() const {
    // Asks the pool instead of trusting the reference, since the object may have been returned and
    // lent to another tile by now.
    return AnimatorPool::isLentTo(borrowedAnimator, object()) ? borrowedAnimator.get() : nullptr;
}

void TerrainTile::TryRemoveAnimator() {
    const engine::Object* view = animatorObject();
    if (!view || !IsWithinCameraBounds(*view)) {
        RemoveAnimator();
    }
}

void TerrainTile::RemoveAnimator() {
    if (engine::Object* view = animatorObject()) {
        AnimatorPool::ReturnAnimator(view);
    } else {
        // With no loan of its own on record, the tile asks whatever hangs below it to go back.
        object().sendDown("ReturnAnimator");
    }
    borrowedAnimator = nullptr;
}

bool TerrainTile::IsWithinCameraBounds(const engine::Object& object) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Without a camera nothing counts as in view, so TryRemoveAnimator then always gives the
        // object back.
        return false;
    }
    const engine::Vec3 point = camera->worldToViewport(object.position());
    // The view spans 0 to 1 both ways, and z above 0 means in front of the camera. Only the
    // object's position is tested, so one whose edge still shows may count as out.
    return engine::Box{{0, 0}, {1, 1}}.contains(point) && point.z > 0;
}

engine::CircleCollider& TerrainTile::GetCollider() const {
    return object().getOrAdd<engine::CircleCollider>();
}

void TerrainTile::showDebug(bool doShow) {
    if (debug) {
        debug->setActive(doShow);
    }
}
