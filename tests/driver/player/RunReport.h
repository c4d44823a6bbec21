#pragma once

#include <string>
#include <vector>

namespace play {

/// One item a line: level, outcome, score, place, team, pickups, shield, powerups, then the rows round the
/// figure as tokens, the highest first.
std::vector<std::string> runReport();

} // namespace play
