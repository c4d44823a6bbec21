/*
 * Prints each line whose level is high enough to standard error, then hands it to the listeners
 * whatever its level. One mutex guards both the threshold and the list of listeners, so lines from
 * several threads go out one at a time. Listeners run while it is held, so a slow one holds up
 * other threads that log.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <optional>

namespace engine::log {
namespace {

struct State {
    std::recursive_mutex mutex; // A listener may itself log.
    Signal<Level, std::string_view> lineWritten;
    std::optional<Level> printedFrom = Level::Warning;
};

State& state() {
    // Made on first use, so that other static objects can log from their constructors.
    static State instance;
    return instance;
}

} // namespace

std::string_view prefixOf(Level level) {
    switch (level) {
    case Level::Warning:
        return "warning: ";
    case Level::Error:
        return "error: ";
    default:
        return "";
    }
}

void write(Level level, std::string_view text) {
    const std::scoped_lock lock(state().mutex);
    if (state().printedFrom && level >= *state().printedFrom) {
        // Not fmt::print, which throws when standard error is closed or full.
        std::fputs(fmt::format("{}{}\n", prefixOf(level), text).c_str(), stderr);
    }
    state().lineWritten.emit(level, text);
}

void writeException(std::string_view where, const std::exception& exception) {
    error("Exception in {}: {}", where, exception.what());
}

void printFrom(Level level) {
    const std::scoped_lock lock(state().mutex);
    state().printedFrom = level;
}

void printNothing() {
    const std::scoped_lock lock(state().mutex);
    state().printedFrom.reset();
}

Listener::Listener(std::function<void(Level, std::string_view)> callback) {
    const std::scoped_lock lock(state().mutex);
    id = state().lineWritten.listen(std::move(callback));
}

Listener::~Listener() {
    // Waits for a line being written on another thread, so the callback is not running there once
    // it is removed.
    const std::scoped_lock lock(state().mutex);
    state().lineWritten.remove(id);
}

} // namespace engine::log
