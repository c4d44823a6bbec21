/*
 * Passes main-thread lines straight to the callback and queues the others under a lock until
 * deliver.
 */
#include "devtools/logs/MainThreadLog.h"

MainThreadLog::MainThreadLog(Callback callback) : callback(std::move(callback)) {}

void MainThreadLog::deliver() {
    std::vector<Line> lines;
    {
        // The lock covers only the swap, so other threads can keep logging while the callbacks
        // run.
        const std::scoped_lock lock(waitingLock);
        lines.swap(waiting);
    }
    for (const Line& line : lines) {
        callback(line.level, line.text);
    }
}

void MainThreadLog::hear(engine::log::Level level, std::string_view text) {
    if (std::this_thread::get_id() == mainThread) {
        callback(level, text);
        return;
    }
    const std::scoped_lock lock(waitingLock);
    waiting.push_back({level, std::string(text)});
}
