#pragma once

#include "bench/TimedGame.h"

#include <string>
#include <vector>

/// How long a screen or a level took to open: its longest frame, drawn, in milliseconds.
struct Opening {
    std::string name;
    double longestFrame = 0;
};

/// The main screens, in the order a player might visit them, each from the one before, starting on the map.
int screenCount();
/// Opens one of them as its button does, and runs frames until it has moved in and settled.
Opening openScreen(TimedGame& game, int which);

/// Starts the first level of every world, and waits each time until its first member can hop.
std::vector<Opening> enterEveryWorld(TimedGame& game);
