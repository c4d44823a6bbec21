/*
 * Overlays newly dropped rows with what their world prescribes for that kind of row, and gathers
 * the art to be rasterised ahead of play. A loaded level only raises a flag; the next row to drop
 * reveals the world by the folder of its art, which leads to the choice of WorldScenery and the
 * building of two art sets. Later rows of the level reuse that choice. Separately, a mark
 * component recomputes its own local x in each late frame to stay at a side limit.
 */
#include "terrain/grid/Scenery.h"

#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "run/pools/AnimatorPool.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/levels/SliceMeta.h"

void WorldScenery::describe(engine::Type<WorldScenery>& type) {
    type.field("artFolder", &WorldScenery::artFolder);
    type.field("dressing", &WorldScenery::dressing);
    type.field("splash", &WorldScenery::splash);
}

void Scenery::describe(engine::Type<Scenery>& type) {
    type.field("worldFolder", &Scenery::worldFolder);
    type.field("commonArtFolders", &Scenery::commonArtFolders);
    type.field("interfaceArtFolders", &Scenery::interfaceArtFolders);
    type.field("commonArt", &Scenery::commonArt);
}

void Scenery::onCreate() {
    NotificationServer::addObserver(*this, "LevelLoaded", [this] { levelIsNew = true; });
    NotificationServer::addObserver(*this, "NewSliceDropped", &Scenery::dress);
}

void Scenery::dress(engine::Ref<TerrainSlice> row) {
    // The flag is cleared as it is read, so only the first row of a level searches the world
    // files.
    if (std::exchange(levelIsNew, false)) {
        enterWorldOf(row->meta->sliceSVG);
    }
    // What the row wore last time, unless the pool has reclaimed it already.
    for (engine::Object* child : row->object().childrenSnapshot()) {
        AnimatorPool::ReturnAnimator(child);
    }
    if (!world) {
        return;
    }
    const auto found = world->dressing.find(std::string(engine::enumName(row->terrainType())));
    if (found != world->dressing.end()) {
        AnimatorPool::NextAnimator(found->second, row->object());
    }
}

void Scenery::enterWorldOf(const engine::Art& rowArt) {
    // Cleared first, so that a level whose art matches no world does not keep the last one's
    // dressing and splash.
    world = nullptr;
    for (const std::string& path : engine::resources::list(worldFolder, ".xml")) {
        const auto candidate = engine::loadAsset<WorldScenery>(path);
        // The added slash keeps a folder art/sea from claiming art/seaside/row.svg.
        if (candidate && rowArt && rowArt.path().starts_with(candidate->artFolder + "/")) {
            world = candidate;
        }
    }
    // Again for each level, since the last run may have shown art at sizes that were not ready.
    prepareArt(TerrainMachine::instance()->gameCamera->pixelsPerUnit());
}

void Scenery::prepareArt(float pixelsPerUnit) {
    std::vector<engine::Art> needed =
        world ? engine::Art::inFolder(world->artFolder) : std::vector<engine::Art>();
    for (const std::string& folder : commonArtFolders) {
        std::ranges::move(engine::Art::inFolder(folder), std::back_inserter(needed));
    }
    needed.insert(needed.end(), commonArt.begin(), commonArt.end());
    art = engine::ArtSet(std::move(needed), pixelsPerUnit);

    std::vector<engine::Art> interface;
    for (const std::string& folder : interfaceArtFolders) {
        std::ranges::move(engine::Art::inFolder(folder), std::back_inserter(interface));
    }
    interfaceArt = engine::ArtSet(std::move(interface), interfacePixelsPerUnit(pixelsPerUnit));
}

float Scenery::interfacePixelsPerUnit(float pixelsPerWorldUnit) {
    // One unit of interface art is one canvas unit. The sharpest canvas on the screen serves the others.
    float perCanvasUnit = 0;
    for (const engine::Canvas* canvas : engine::screenCanvases()) {
        // Zooms of 1.5 and 2 keep 2; with no canvas the value stays 0 and the world scale is
        // returned.
        perCanvasUnit = std::max(perCanvasUnit, engine::viewOf(canvas->object()).zoom.y);
    }
    return perCanvasUnit > 0 ? perCanvasUnit * engine::Art::unitsPerWorldUnit : pixelsPerWorldUnit;
}

void SideLimitMark::describe(engine::Type<SideLimitMark>& type) {
    type.field("side", &SideLimitMark::side);
    type.field("inset", &SideLimitMark::inset);
}

void SideLimitMark::onEnable() {
    // Found anew at each enabling, because a pooled object may hang under another row by then;
    // onLateFrame needs it set.
    row = object().findInParents<TerrainSlice>();
}

void SideLimitMark::onLateFrame() {
    const engine::Affine& rowInWorld = row->object().localToWorld();
    engine::Vec3 position = object().localPosition();
    // Turns a world x into the row's local x: extent 7, inset 0.5 and side 1 aim at 6.5, and a row
    // origin at 2 with scale 1 gives 4.5.
    position.x = (side * (row->boundaryExtent - inset) - rowInWorld.origin.x) / rowInWorld.x.x;
    object().setLocalPosition(position);
}
