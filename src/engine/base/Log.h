#pragma once

#include "engine/base/Signal.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

/// The engine's log. Lines go to standard error, from a level on, and to every listener. Any thread may
/// write.
namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);
/// What stands before a line of the level as it is printed: "warning: ", "error: " or nothing.
std::string_view prefixOf(Level level);
void writeException(std::string_view where, const std::exception& exception);

/// Lines below `level` still reach the listeners but are not printed. The default is `Warning`.
void printFrom(Level level);
void printNothing();

/// Hears every line for as long as it lives, on the thread that wrote the line.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    ListenerId id;
};

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `action`. An exception is logged as an error in `where` and goes no further.
template <class Callable>
void exceptionsOf(std::string_view where, Callable&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        writeException(where, exception);
    }
}

} // namespace engine::log
