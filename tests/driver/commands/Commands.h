#pragma once

#include "driver/script/Arguments.h"
#include "driver/script/Script.h"

#include <fmt/core.h>

#include <functional>

namespace play {

class Playthrough;

/// One line of a script while it runs.
struct Call {
    Playthrough& game;
    Script& script;
    const ScriptLine& line;
    Arguments arguments;
    /// Set by a command after which the script goes on in a new process.
    bool endsProcess = false;
};

/// A row of one of the tables of commands, conditions and reports. Its function takes its own arguments.
template <class Result>
struct Word {
    std::string_view name;
    Result (*function)(Call&);
};

/// Takes the next word of the line, and calls the row of that name.
template <class Result, std::size_t count>
Result dispatch(const Word<Result> (&table)[count], std::string_view kind, Call& call) {
    const std::string name = call.arguments.word(fmt::format("a {}", kind));
    std::string known;
    for (const Word<Result>& row : table) {
        if (row.name == name) {
            return row.function(call);
        }
        known += fmt::format(" {}", row.name);
    }
    throw Failure(fmt::format("{} is no {}; there are:{}", inQuotes(name), kind, known));
}

/// Runs the command of a line, if it has one. Throws a `Failure` when that fails.
void runCommand(Call& call);

} // namespace play
