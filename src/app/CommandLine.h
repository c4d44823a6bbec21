#pragma once

#include "app/Game.h"

#include <glm/vec2.hpp>

namespace CLI {
class App;
}

inline constexpr glm::ivec2 defaultWindowSize{540, 960};

/// Reads "540x960". Throws `std::invalid_argument` for anything else, or for a size that no screen has.
glm::ivec2 parseScreenSize(std::string_view text);

/// Adds the options of every program that runs the game: --version, --data-dir, --size and --backend.
void addSharedOptions(CLI::App& program, GameOptions& options, glm::ivec2& screenSize);

/// Nothing when the program should go on. Otherwise its exit code, with the help or one line of error
/// printed.
std::optional<int> parseCommandLine(CLI::App& program, int argc, const char* const* argv);
