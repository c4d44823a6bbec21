#pragma once

#include "driver/Circumstances.h"
#include "driver/script/Script.h"

namespace play {

/// What one process of a script leaves to the next.
struct Handover {
    /// What the process before this one left, if there was one.
    static std::optional<Handover> receive();

    /// Replaces this process with a new run of the program. No destructor runs, as in a crash.
    [[noreturn]] void passOn(char* const* argv) const;

    Script script;
    Circumstances circumstances;
};

} // namespace play
