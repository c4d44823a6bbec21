#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace play {

/// Stands between the game's log and the terminal: prints warnings, and keeps errors until they are judged.
class ErrorWatch {
public:
    ErrorWatch();

    /// Throws a `Failure` for the errors since the last check that hold none of the `allowed` texts.
    void check(const std::vector<std::string>& allowed);

private:
    void hear(engine::log::Level level, std::string_view text);

    std::mutex mutex;
    std::vector<std::string> errors;
    engine::log::Listener listener;
};

} // namespace play
