#pragma once

#include "driver/commands/Commands.h"

namespace play {

/// Something about the running game that a script can expect or wait for.
struct Condition {
    std::function<bool()> holds;
    /// What there is instead, for the complaint. May be empty.
    std::function<std::string()> findings;
    /// Whether it reads the game's screens, which neither hold nor fail to hold until the game has booted.
    bool needsBoot = false;
};

/// Takes a condition, with or without a leading "not", from the line.
Condition takeCondition(Call& call);

} // namespace play
