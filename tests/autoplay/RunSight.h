#pragma once

#include "engine/scene/Object.h"
#include "terrain/grid/TerrainType.h"

#include <string>
#include <vector>

// What a player can see of a run: how it stands, and the field round the figure.

class TerrainSlice;

namespace autoplay {

enum class Outcome {
    /// No run has started.
    none,
    playing,
    /// The member in play is out, and the next one has yet to land, or the run to end.
    down,
    /// The last member is out, and the revive offer is open.
    offer,
    won,
    lost,
};

Outcome runOutcome();
std::string_view outcomeName(Outcome outcome);

/// Something that crosses a row, in the row's own units along it.
struct Mover {
    float x = 0;
    /// How far from `x` it touches the middle of a figure.
    float reach = 0;
    /// Deadly to touch; otherwise it carries whoever lands on it.
    bool deadly = true;
};

/// One tile of a row.
struct Cell {
    int column = 0;
    /// Along the row, in the row's own units.
    float x = 0;
    bool open = true;
    /// Standing here kills: bare water, a chasm, a trap that is up.
    bool deadly = false;
    bool trap = false;
    bool finish = false;
    bool pickup = false;
    bool enemy = false;
};

/// One row of the field as it is this frame.
struct Lane {
    int row = 0;
    TerrainType kind = TerrainType::land;
    /// Good for the frame in which the field was read.
    const TerrainSlice* slice = nullptr;
    /// How fast its movers go along it, in its units a second; 0 while the run is held.
    float drift = 0;
    std::vector<Mover> movers;
    std::vector<Cell> cells;
    bool trainWarning = false;
    /// A figure dies beyond these, measured as world x less the row's `limitOrigin`.
    float leftLimit = 0;
    float rightLimit = 0;
    /// Whether the limits move with the row as the field scrolls, or stand in the world.
    bool limitsFollowRow = false;

    const Cell* cell(int column) const;
    /// The column whose tile covers `x`; the nearest one at the ends.
    int columnAt(float x) const;
    /// Whether a mover covers the middle of the tile, so that a figure there would stand on it or under it.
    bool isCovered(const Cell& tile) const;
    /// The world x of a point of this row, `seconds` from now, as the field scrolls.
    float worldX(float x, float seconds, float scrollDrift) const;
    /// Whether a figure at `x` along the row, `seconds` from now, is within the side limits by `berth`.
    bool isWithinSides(float x, float seconds, float scrollDrift, float berth) const;
};

/// The rows round the figure, and what moves over them.
struct Field {
    /// Lowest first, from the storm's row to a few rows ahead of the figure.
    std::vector<Lane> lanes;
    int row = 0;
    /// Along the figure's row.
    float x = 0;
    int column = 0;
    /// The figure's world x.
    float worldX = 0;
    /// Whether the figure rides a mover.
    bool riding = false;
    /// The row that the storm has reached; the figure must stay above it.
    int stormRow = -100;
    /// Rows a second by which the storm gains, while the field scrolls.
    float stormPace = 0;
    /// World x a second by which every row shifts as the field scrolls.
    float scrollDrift = 0;
    /// Shots in flight: where they are in the world.
    std::vector<engine::Vec3> shots;
    /// Tiles that a hunting enemy stands on.
    std::vector<std::pair<int, int>> hunters;

    const Lane* lane(int row) const;
};

/// Null when no figure is on the field.
std::optional<Field> readField(int rowsAhead = 8);

} // namespace autoplay
