/*
 * Moves the figure a step a frame along one slanting line out of the chasm's middle, in a routine
 * that the message starts. The routine reads the rim from the player's last row before the chasm,
 * and stops once it has counted off as many units as the terrain's buffer count.
 */
#include "run/player/CharacterFall.h"

#include "run/player/PlayerCharacterControl.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"

namespace {

constexpr float stepIntoChasm = 0.5f;

/// Down the screen and towards the viewer, as the rim lies from the chasm.
engine::Vec3 fallDirection(engine::Vec3 chasm, engine::Vec3 rim) {
    // Both signs are forced negative: a chasm at y -1, z 5 and a rim at y 0, z 4 give (0, -1, -1).
    const engine::Vec3 way = -glm::abs(engine::Vec3(0, chasm.y - rim.y, chasm.z - rim.z));
    // Normalizing a zero vector would give NaN positions.
    return glm::length(way) > 0.00001f ? glm::normalize(way) : engine::Vec3(0);
}

} // namespace

void CharacterFall::describe(engine::Type<CharacterFall>& type) {
    type.field("speed", &CharacterFall::speed);
    type.method("StartFalling", &CharacterFall::StartFalling);
}

engine::Routine CharacterFall::fall() {
    const PlayerCharacterControl& player = *PlayerCharacterControl::Instance();
    const engine::Vec3 rim = player.GetPreChasmPos()->object().position();
    const engine::Vec3 direction = fallDirection(player.currentTile->parentSlice->object().position(), rim);
    const auto depth = static_cast<float>(TerrainMachine::instance()->bufferCount);

    object().setPosition(object().position() + engine::Vec3(0, 0, stepIntoChasm));
    // Counts speed, not real displacement, so it ends even with a zero direction.
    for (float travelled = 0; travelled < depth; travelled += speed * engine::time::delta()) {
        const engine::Vec3 from = object().position();
        engine::Vec3 to = from + direction * speed * engine::time::delta();
        // The figure stays behind the rim's row.
        if (to.z <= rim.z) {
            to.z = from.z;
        }
        object().setPosition(to);
        co_await engine::nextFrame();
    }
}
