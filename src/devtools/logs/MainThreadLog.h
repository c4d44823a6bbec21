#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// Hands the engine's log to a tool on the main thread: a line that the main thread writes at once, and one
/// from another thread at the next `deliver`. Make it on the main thread.
class MainThreadLog {
public:
    using Callback = std::function<void(engine::log::Level, std::string_view)>;

    explicit MainThreadLog(Callback callback);

    /// Passes on the lines that other threads have written since the last call. Main thread only.
    void deliver();

private:
    struct Line {
        engine::log::Level level;
        std::string text;
    };

    void hear(engine::log::Level level, std::string_view text);

    Callback callback;
    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex waitingLock;
    std::vector<Line> waiting;
    // Last, so that it stops hearing before the rest goes.
    engine::log::Listener listener{
        [this](engine::log::Level level, std::string_view text) { hear(level, text); }};
};
