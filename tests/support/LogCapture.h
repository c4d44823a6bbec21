/*
 * Sorts log lines by level into three lists while printing is off. Each `take` method empties its
 * list, so errors still there at destruction become test failures.
 */
#pragma once

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

/// Collects the log while it lives. An error that the test never takes fails it.
class LogCapture {
public:
    LogCapture() { engine::log::printNothing(); }

    ~LogCapture() {
        engine::log::printFrom(engine::log::Level::Warning);
        for (const std::string& error : errors) {
            ADD_FAILURE() << "Unexpected error log: " << error;
        }
    }

    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> takeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> takeInfos() { return std::exchange(infos, {}); }

private:
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;
    // Declared after the lists because members are destroyed in reverse order: the listener goes
    // first and cannot write to a list that is gone.
    engine::log::Listener listener{[this](engine::log::Level level, std::string_view text) {
        using enum engine::log::Level;
        (level == Error ? errors : level == Warning ? warnings : infos).emplace_back(text);
    }};
};
