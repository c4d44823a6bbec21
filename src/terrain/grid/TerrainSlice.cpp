/*
 * Turns a pooled row object into one particular row of the field and answers questions about its
 * tiles. The reset method takes a SliceMeta, returns the tiles of the row's earlier use, shows the
 * art, lays the standing tiles and, on rows with traffic, sets off the first movers. The other
 * methods read that meta or the two pools, so reset has to come first. Standing tiles sit in their
 * pool in column order, which turns a column into a pool index by a simple shift.
 */
#include "terrain/grid/TerrainSlice.h"

#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "engine/render/VectorImage.h"
#include "presentation/followers/InfiniteTransformMover.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/hopping/CharacterControl.h"
#include "terrain/levels/SliceMeta.h"
#include "terrain/pieces/GamePiece.h"

namespace {

constexpr int stockedTiles = 15;
constexpr int stockedMovers = 5;
/// In tile widths: how far the deadly side limit lies beyond the level's own columns.
constexpr float boundaryMargin = 2.5f;
constexpr float spawnOffsetInTiles = 13;
constexpr float chasmDepth = 0.8f;
/// Half the width of water art, which so drifts round without a jump.
constexpr float driftExtent = 11.050755f;
constexpr float driftSeconds = 5;

void takeBack(TypedObjectPool<TerrainTile>& pool) {
    for (TerrainTile* tile : pool.activeObjects()) {
        // An animation object still in view stays with its tile here; it is dealt with when the
        // tile is next laid.
        tile->TryRemoveAnimator();
    }
    pool.reset();
}

} // namespace

void TerrainSlice::describe(engine::Type<TerrainSlice>& type) {
    type.field("svgRenderer", &TerrainSlice::svgRenderer);
    type.field("leftSVG", &TerrainSlice::leftSVG);
    type.field("rightSVG", &TerrainSlice::rightSVG);
    type.field("svgDebug", &TerrainSlice::svgDebug);
    type.field("svgParent", &TerrainSlice::svgParent);
    type.field("tileTemplate", &TerrainSlice::tileTemplate);
    type.field("landImpact", &TerrainSlice::landImpact);
    type.field("waterImpact", &TerrainSlice::waterImpact);
}

void TerrainSlice::observeVictory() {
    // Victory ends only the spawns that moveTraffic schedules; movers already out keep crossing.
    // The next reset allows spawns again.
    NotificationServer::addObserver(*this, "LevelVictory", [this] { canSpawn = false; });
}

void TerrainSlice::reset(std::shared_ptr<SliceMeta> newMeta, int index) {
    // Must come first: a pre-warm or train routine of the earlier row would otherwise go on
    // spawning into this one.
    stopRoutines();
    meta = std::move(newMeta);
    rowNumber = index;
    canSpawn = true;
    // A train routine stopped halfway never reaches its own last step, and a flag left true would
    // keep trains off this row.
    trainComing = false;
    tileWidth = TerrainMachine::globalTerrainTileWidth();
    // With a tile width of 2 and an activeExtent of 4, the limit is 2 * (4 + 2.5) = 13 from the
    // centre.
    boundaryExtent = tileWidth * (static_cast<float>(meta->activeExtent) + boundaryMargin);
    spawnOffset = tileWidth * spawnOffsetInTiles;
    object().setName(fmt::format("Terrain-{}-index-{}", engine::enumName(terrainType()), index));
    object().setLocalAngle(TerrainMachine::globalTerrainAngle());

    takeBackTiles();
    showArt();
    // layTiles stands on the left of the && because it must run on each kind of row; the other way
    // round, harmless rows would get no tiles.
    const bool hasSteppingStones = layTiles() && IsSliceLethal();

    // A water or chasm row with at least one standing piece gets no movers. Roads and train rows
    // keep their traffic whatever stands on them.
    moving = carriesMovers(terrainType()) && !hasSteppingStones;
    if (moving) {
        preFillRoad();
    }
    // Set after the pre-fill, which spawns without looking at the countdown, and before the
    // pre-warm, which counts it down.
    spawnCountdown = meta->nextSpawnTime();
    if (moving) {
        start(PreWarmSlice());
    }
}

void TerrainSlice::takeBackTiles() {
    // The pools are built on the first reset only; later ones find a template in place and just
    // take the tiles back.
    if (!tilePool.templateObject()) {
        tilePool = TypedObjectPool<TerrainTile>(tileTemplate, stockedTiles, true);
        movingTiles = TypedObjectPool<TerrainTile>(tileTemplate, stockedMovers, true);
    }
    takeBack(tilePool);
    takeBack(movingTiles);
}

void TerrainSlice::showArt() {
    const float width = meta->sliceSVG ? meta->sliceSVG.worldBox().size().x : 0;
    const float depth = terrainType() == TerrainType::chasm ? chasmDepth : 0;
    // The three copies stand side by side: art 20 wide goes to -20, 0 and 20. Without art the
    // width is 0 and all three share the middle.
    float x = -width;
    for (engine::VectorImage* image : {leftSVG.get(), svgRenderer.get(), rightSVG.get()}) {
        image->setArt(meta->sliceSVG);
        image->object().setLocalPosition({x, 0, depth});
        x += width;
    }

    // The row may have been of another kind before. The drift is added only where it is missing,
    // so water after water does not get a second one, and it is detached once the row is something
    // else.
    auto* drift = svgParent->get<InfiniteTransformMover>();
    const bool isWater = terrainType() == TerrainType::water;
    if (isWater && !drift) {
        svgParent->add<InfiniteTransformMover>().Init(-driftExtent, driftExtent, driftSeconds);
    } else if (!isWater && drift) {
        drift->Detach();
    }
}

bool TerrainSlice::layTiles() {
    bool hasPiece = false;
    float depth = -1;
    for (int index = 0; index < meta->tileCount; ++index) {
        // Columns count from the centre tile: with centerTile 4, index 0 is column -4 and index 4
        // is column 0.
        const int column = index - meta->centerTile;
        GamePiece* piece = meta->pieceForPosition(column);
        hasPiece = hasPiece || piece;

        TerrainTile& tile = *tilePool.nextItem();
        tile.reset(piece, *this, column, rowNumber);
        const int width = piece ? piece->tileWidth : 1;
        // A wide piece belongs to its rightmost tile and covers those to the left, which are
        // already laid and lose their own pieces. Width 3 at index 5 covers 3 and 4; at index 1 it
        // covers only 0, as the range stops at the row's edge.
        for (int covered = std::max(0, index - width + 1); covered < index; ++covered) {
            tilePool[covered]->resetToWideBlocker();
        }

        // Each tile is a little nearer than the one to its left, so overlapping pieces never swap.
        depth -= 0.001f * static_cast<float>(index);
        // Centres the row on x 0: of 9 tiles the first lies at -4 and the last at 4; of 8, at -3.5
        // and 3.5.
        const float tilesFromMiddle =
            static_cast<float>(index) + 0.5f - static_cast<float>(meta->tileCount) / 2;
        tile.object().setLocalPosition({tileWidth * tilesFromMiddle, 0, depth});
    }
    return hasPiece;
}

TerrainType TerrainSlice::terrainType() const {
    return meta->terrainType;
}

std::string_view TerrainSlice::GetImpactSound() const {
    if (terrainType() == TerrainType::chasm) {
        return {};
    }
    return terrainType() == TerrainType::water ? waterImpact : landImpact;
}

TerrainTile* TerrainSlice::tileAtGameboardPosition(int x) const {
    const int index = x + meta->centerTile;
    return index >= 0 && index < tilePool.Count() ? tilePool[index].get() : nullptr;
}

TerrainTile* TerrainSlice::tileAtXPos(float worldX) const {
    // On the edge shared by two tiles both match, and the left one wins because the search runs
    // from left to right.
    const auto found = std::ranges::find_if(
        tiles(), [worldX](const TerrainTile* tile) { return tile->crossesXPosition(worldX); });
    return found == tiles().end() ? nullptr : found->get();
}

TerrainTile* TerrainSlice::collidesWithCharacter(const CharacterControl& character,
                                                 engine::Vec3 atPosition) const {
    // On lethal rows a mover is a foothold rather than a hazard, so the character's reach is
    // measured by a width of its own.
    const float width = IsSliceLethal() ? character.raftCollisionWidth : character.collisionWidth;
    const auto found = std::ranges::find_if(
        movers(), [&](const TerrainTile* mover) { return mover->collidesWithRange(width, atPosition); });
    return found == movers().end() ? nullptr : found->get();
}

void TerrainSlice::setVerticalPosition(float y) {
    object().setLocalPosition(TerrainMachine::positionOnSlant(y));
}

void TerrainSlice::incrementVerticalPosition(float dy) {
    // Works out the whole position anew from the new height, instead of raising y alone, to keep
    // the row on the slant.
    setVerticalPosition(object().localPosition().y + dy);
}

float TerrainSlice::sliceHeight() const {
    return svgRenderer->bounds().size().y;
}

float TerrainSlice::DebugTileWidth() const {
    return svgDebug->bounds().size().y;
}
