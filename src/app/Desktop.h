#pragma once

#include "app/Game.h"

/// Reads the command line, plays the game in a window until it quits, and answers the program's exit code.
int playOnDesktop(int argc, const char* const* argv, GameOptions options);
