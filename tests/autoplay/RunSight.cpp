/*
 * Takes a snapshot of the run as plain numbers for the planner: the rows near the figure with
 * their tiles and movers, the storm, shots and enemies. Positions along a row are measured in that
 * row's own space, so the figure, tiles and movers of one row compare directly even while the rows
 * slide. `readField` fills the snapshot in a fixed order, as the later steps build on the earlier
 * ones. The rest answers questions about a finished snapshot, or about how the run stands.
 */
#include "autoplay/RunSight.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/GameContinuePanel.h"
#include "state/time/TimeController.h"
#include "terrain/enemies/EnemyProjectile.h"
#include "terrain/enemies/HoppingEnemyControl.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/levels/SliceMeta.h"
#include "terrain/pieces/GamePiece.h"

#include <fmt/core.h>

#include <cmath>

namespace autoplay {
namespace {

// Sizes of the colliders in Templates/Run: a figure's, and each tile's worth of a road mover's.
constexpr float figureRadius = 0.4f;
constexpr float moverRadiusPerTile = 0.55f;
// A figure lands on a raft that far from its tile, plus half the raft.
constexpr float landingReach = 0.375f;

GameplayControl* run() {
    return GameplayControl::instance();
}

bool isPanelOpen(std::string_view path) {
    const PanelMover* mover = PanelHelper::instance()->panelWithResourcePath(path);
    return mover && mover->isOpen();
}

float alongRow(const TerrainSlice& slice, const engine::Object& object) {
    return slice.object().toLocal(object.position()).x;
}

Lane readLane(const TerrainSlice& slice, bool held) {
    // The lane keeps a pointer to its slice, which `worldX` and `isWithinSides` follow, so those
    // two may be called only while the slice exists.
    Lane lane{.row = slice.rowNumber, .kind = slice.terrainType(), .slice = &slice};
    const GameplayControl::SideLimits limits = run()->sideLimitsOf(slice);
    lane.leftLimit = limits.left;
    lane.rightLimit = limits.right;
    lane.limitsFollowRow = limits.origin != 0;
    lane.trainWarning = slice.isTrainComing();
    // While the game is paused nothing moves, so the drift keeps its default. Otherwise the
    // direction gives it its sign, and the time scale slows or speeds it with the game.
    if (slice.meta && !held && carriesMovers(lane.kind)) {
        lane.drift = slice.meta->speed * slice.meta->direction * TimeController::relativeTimeScale();
    }
    // Where the ground itself kills, movers are rafts to land on; elsewhere they are what kills.
    // The reach differs to match: for a width of 2, a raft reaches 2 / 2 + 0.375 = 1.375 from its
    // middle, and a road mover 2 * 0.55 + 0.4 = 1.5, the figure's own radius included.
    const bool carries = isLethal(lane.kind);
    for (const TerrainTile* mover : slice.movers()) {
        // Without a piece there is no width to work out a reach from.
        if (!mover->gamePiece) {
            continue;
        }
        const auto width = static_cast<float>(mover->gamePiece->tileWidth);
        lane.movers.push_back(
            {.x = alongRow(slice, mover->object()),
             .reach = carries ? width / 2 + landingReach : width * moverRadiusPerTile + figureRadius,
             .deadly = !carries});
    }
    for (const TerrainTile* tile : slice.tiles()) {
        const bool trap = tile->IsTileASpikeTrap();
        lane.cells.push_back({.column = tile->xIndex,
                              .x = alongRow(slice, tile->object()),
                              .open = tile->playerCanOccupy(),
                              .deadly = tile->willKillPlayer(),
                              .trap = trap,
                              .finish = tile->isFinishLine(),
                              .pickup = tile->isPowerup()});
    }
    return lane;
}

/// The lanes from the storm's row, or two behind the figure when the storm is farther back, to `rowsAhead`
/// ahead of it, and the figure's column on its own.
void readLanes(Field& field, const TerrainMachine& terrain, bool held, int rowsAhead) {
    for (const TerrainSlice* each : terrain.slices()) {
        if (each->rowNumber >= std::min(field.stormRow, field.row - 2) &&
            each->rowNumber <= field.row + rowsAhead) {
            field.lanes.push_back(readLane(*each, held));
        }
    }
    if (const Lane* own = field.lane(field.row)) {
        field.column = own->columnAt(field.x);
    }
}

/// How fast the rows slide sideways and the storm comes on while the field scrolls.
void readScrolling(Field& field, const TerrainMachine& terrain) {
    // The row height is the distance between two neighbouring slices, so at least two are needed.
    const auto& slices = terrain.slices();
    if (!terrain.IsMoving() || slices.size() < 2) {
        return;
    }
    const float rowHeight = slices[1]->object().localPosition().y - slices[0]->object().localPosition().y;
    const float slant = TerrainMachine::positionOnSlant(1).x - TerrainMachine::positionOnSlant(0).x;
    // The drift runs against the slant: with a slant of 0.25 and a speed of 2 it is -0.5. The
    // storm's pace is in rows a second, so the same speed over rows 0.8 high gives 2.5. A height
    // of zero or less gives no pace instead of a division by zero.
    field.scrollDrift = -slant * terrain.speed;
    field.stormPace = rowHeight > 0 ? terrain.speed / rowHeight : 0;
}

/// Shots in flight, the tiles that living enemies stand on, and where the hunters are.
void readEnemies(Field& field) {
    for (const EnemyProjectile* shot : engine::scenes().findAll<EnemyProjectile>()) {
        if (shot->IsMoving()) {
            // Kept in world space, unlike the movers, since a shot belongs to no row.
            field.shots.push_back(shot->object().position());
        }
    }
    for (const EnemyControl* enemy : engine::scenes().findAll<EnemyControl>()) {
        const TerrainTile* home = enemy->currentTile;
        if (!enemy->isAlive() || !home) {
            continue;
        }
        // Closes the enemy's tile so that the planner won't hop onto it. This works on lanes
        // already read; an enemy on a row outside them changes no cell.
        for (Lane& lane : field.lanes) {
            if (lane.row == home->yIndex) {
                for (Cell& cell : lane.cells) {
                    if (cell.column == home->xIndex) {
                        cell.enemy = true;
                        cell.open = false;
                    }
                }
            }
        }
        // Noted by column and row even when that row was not read. The planner keeps off a
        // hunter's tile and the four next to it.
        if (dynamic_cast<const HoppingEnemyControl*>(enemy)) {
            field.hunters.emplace_back(home->xIndex, home->yIndex);
        }
    }
}

} // namespace

// How the run stands

Outcome runOutcome() {
    const GameplayControl* game = run();
    if (!game || game->GetCurrLevel().empty()) {
        return Outcome::none;
    }
    // Asked before `gameIsActive`, so that an ended run is told as won or lost by the tile the
    // figure stands on, and never as an offer to continue.
    if (game->gameHasEnded) {
        const TerrainTile* tile = game->character ? game->character->currentTile.get() : nullptr;
        // Before the first run, and while a run is cleared away, no figure is on the field.
        if (!tile) {
            return Outcome::none;
        }
        return tile->isFinishLine() ? Outcome::won : Outcome::lost;
    }
    if (!game->gameIsActive) {
        return isPanelOpen(GameContinuePanel::resourcePath) ? Outcome::offer : Outcome::down;
    }
    return game->playerIsAlive ? Outcome::playing : Outcome::down;
}

std::string_view outcomeName(Outcome outcome) {
    return engine::enumName(outcome);
}

// The field

const Cell* Lane::cell(int column) const {
    const auto found = std::ranges::find(cells, column, &Cell::column);
    return found == cells.end() ? nullptr : &*found;
}

int Lane::columnAt(float x) const {
    const Cell* nearest = nullptr;
    // An `x` beyond either end still gets the outermost column, so being within the sides has to
    // be checked separately. At equal distance the earlier cell wins, and a row without cells
    // answers 0.
    for (const Cell& each : cells) {
        if (!nearest || std::abs(each.x - x) < std::abs(nearest->x - x)) {
            nearest = &each;
        }
    }
    return nearest ? nearest->column : 0;
}

bool Lane::isCovered(const Cell& tile) const {
    // Takes the figure's radius off the reach again, leaving the mover's own extent: a road mover
    // of width 2 covers tiles whose middle is less than 1.5 - 0.4 = 1.1 away.
    return std::ranges::any_of(
        movers, [&](const Mover& mover) { return std::abs(mover.x - tile.x) < mover.reach - figureRadius; });
}

float Lane::worldX(float x, float seconds, float scrollDrift) const {
    return slice->object().toWorld({x, 0, 0}).x + scrollDrift * seconds;
}

bool Lane::isWithinSides(float x, float seconds, float scrollDrift, float berth) const {
    // Limits that follow the row are measured from the row's position, so scrolling, which moves
    // both alike, is left out. Fixed limits are compared with where the place will be after
    // `seconds`.
    const float measured = limitsFollowRow
                               ? slice->object().toWorld({x, 0, 0}).x - slice->object().position().x
                               : worldX(x, seconds, scrollDrift);
    // The berth narrows both sides: limits of -5 and 5 with a berth of 0.8 leave the space between
    // -4.2 and 4.2.
    return measured > leftLimit + berth && measured < rightLimit - berth;
}

const Lane* Field::lane(int row) const {
    // The pointer leads into `lanes`, so it holds only until that list changes. Rows that were not
    // read give null, which callers must expect.
    const auto found = std::ranges::find(lanes, row, &Lane::row);
    return found == lanes.end() ? nullptr : &*found;
}

std::optional<Field> readField(int rowsAhead) {
    const GameplayControl* game = run();
    const PlayerCharacterControl* figure = game ? game->character.get() : nullptr;
    const TerrainMachine* terrain = TerrainMachine::instance();
    // Everything below follows these pointers unchecked, so a figure that stands on no tile, or on
    // one without a slice, gives no field at all.
    if (!figure || !terrain || !figure->characterObject || !figure->currentTile ||
        !figure->currentTile->parentSlice) {
        return std::nullopt;
    }
    Field field;
    const TerrainTile& tile = *figure->currentTile;
    field.row = tile.yIndex;
    field.riding = tile.isMoving;
    field.x = alongRow(*tile.parentSlice, *figure->characterObject);
    // A storm that is switched off is treated like none, and `stormRow` keeps its default.
    if (const TerrainSlice* storm = terrain->GetCurrDeathSlice(); storm && !terrain->IsDeathWallDisabled()) {
        field.stormRow = storm->rowNumber;
    }
    // Needs the figure's row and `x` and the storm's row from above, as they decide which rows are
    // read and which column is the figure's. `readEnemies` must come later, because it marks cells
    // in these lanes.
    readLanes(field, *terrain, game->IsGamePaused(), rowsAhead);
    field.worldX = figure->characterObject->position().x;
    readScrolling(field, *terrain);
    readEnemies(field);
    return field;
}

} // namespace autoplay
