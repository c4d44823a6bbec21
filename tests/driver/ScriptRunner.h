#pragma once

#include "driver/PlayOptions.h"

namespace play {

/// Plays the script of `options` to its end or its first failure, and answers the program's exit code.
/// A restart runs the program anew with `argv`.
int runScript(const PlayOptions& options, char* const* argv);

} // namespace play
