/*
 * Shows a see-through copy of a blocker in the next row wherever the player's figure covers the
 * real one. Every late frame it finds the figure's current picture, looks up one tile for each
 * ghost, and switches that ghost on or off; `copyInFront` then makes a visible ghost match its
 * blocker. Nothing is carried over between frames.
 */
#include "run/player/BlockerAheadGhost.h"

#include "engine/render/VectorImage.h"
#include "run/player/PlayerCharacterControl.h"
#include "terrain/grid/TerrainTile.h"

#include <array>

void BlockerAheadGhost::describe(engine::Type<BlockerAheadGhost>& type) {
    type.field("ghosts", &BlockerAheadGhost::ghosts);
    type.field("opacity", &BlockerAheadGhost::opacity);
    type.field("nearer", &BlockerAheadGhost::nearer);
}

void BlockerAheadGhost::onLateFrame() {
    const auto* member = object().findInParents<PlayerCharacterControl>();
    const engine::Object* figure = member ? member->characterObject.get() : nullptr;
    const engine::VectorImage* pose = figure && figure->isActive() && member->currentTile
                                          ? figure->findInChildren<engine::VectorImage>()
                                          : nullptr;
    // Ghosts and `sides` pair up by index, each side being a column offset from the member's tile.
    // Without a pose the lookups yield null, so the ghosts are switched off rather than left
    // standing.
    for (std::size_t index = 0; index < ghosts.size() && index < sides.size(); ++index) {
        if (!ghosts[index]) {
            continue;
        }
        const TerrainTile* tile = pose ? member->findTileAt(member->currentTile->xIndex + sides[index],
                                                            member->currentTile->yIndex + 1)
                                       : nullptr;
        const engine::VectorImage* blocker = tile ? tile->stillBlocker() : nullptr;
        engine::VectorImage& ghost = *ghosts[index];
        const bool hidden = blocker && blocker->bounds().overlaps(pose->bounds());
        ghost.object().setActive(hidden);
        if (hidden) {
            copyInFront(*blocker, *pose, ghost);
        }
    }
}

void BlockerAheadGhost::copyInFront(const engine::VectorImage& blocker, const engine::VectorImage& pose,
                                    engine::VectorImage& ghost) const {
    engine::Object& picture = ghost.object();
    const engine::Object& original = blocker.object();
    // Takes x and y from the blocker but its depth from the figure, so the copy lies over the
    // figure and still lines up with the original.
    picture.setPosition(engine::Vec3(engine::Vec2(original.position()), pose.object().position().z - nearer));
    picture.setRotation(original.rotation());
    // Dividing by the parent's scale gives the ghost the blocker's world size: 3 under a parent of
    // 2 needs a local 1.5.
    const engine::Vec3 parentScale = picture.parent() ? picture.parent()->worldScale() : engine::Vec3(1);
    picture.setLocalScale(original.worldScale() / parentScale);
    ghost.setArt(blocker.art());
    engine::Color tint = blocker.color();
    tint.a *= opacity;
    ghost.setColor(tint);
}
