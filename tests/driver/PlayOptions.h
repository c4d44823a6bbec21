#pragma once

#include "app/Game.h"
#include "driver/Circumstances.h"

namespace play {

/// What the command line of orvel-play says.
struct PlayOptions {
    /// Nothing when the script should be played; otherwise the program's exit code.
    std::optional<int> parse(int argc, const char* const* argv);

    GameOptions game;
    Circumstances start;
    /// Empty for standard input.
    std::string script;
    std::uint64_t seed = 1;
    std::string clockFile;
    /// Where to write down the play and the state of every frame; empty for nowhere.
    std::string progressLog;
    std::string shotsFolder;
};

} // namespace play
