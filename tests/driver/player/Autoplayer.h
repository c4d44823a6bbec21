#pragma once

#include <functional>
#include <optional>

namespace play {

class Playthrough;

/// Plays the run as a player would, by the arrow keys alone and at most five moves a second, reading the
/// field as it is shown. It ends once the run is won, once `goal` holds, or after `seconds`.
///
/// Throws a `Failure` when the run is lost first; and when time runs out, unless `seconds` are given
/// without a goal. Without `seconds` it has a few minutes.
void autoplay(Playthrough& game, std::optional<double> seconds, const std::function<bool()>& goal);

} // namespace play
