#pragma once

#include "autoplay/RunSight.h"
#include "engine/input/InputEvent.h"

#include <optional>
#include <string>

namespace autoplay {

/// Five moves a second at most, as a quick thumb makes them.
inline constexpr double secondsBetweenMoves = 0.2;

/// A hop of the figure, and the arrow key that makes it.
struct Move {
    int columns;
    int rows;
    engine::Key key;
};

/// The best move from where the figure stands, planned a few moves ahead, one every `secondsBetweenMoves`;
/// none to stay.
std::optional<Move> chooseMove(const Field& field);

/// What a player would guess killed the member, from the last sight of the field.
std::string causeOfDeath(const Field& field);

} // namespace autoplay
