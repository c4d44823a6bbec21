/*
 * Maps the command line onto the fields of `PlayOptions`: plain options fill a field directly,
 * while the clock and the development flag go through callbacks. `parse` describes them to CLI11
 * and leaves the reading and the exit code to `parseCommandLine`.
 */
#include "driver/PlayOptions.h"

#include "app/CommandLine.h"
#include "devtools/DevtoolsTypes.h"

#include <CLI/CLI.hpp>

namespace play {
namespace {

platform::DateTime parseMoment(const std::string& text) {
    if (const auto moment = platform::DateTime::parseIso8601(text)) {
        return *moment;
    }
    // The throw comes before the assignment in the callback, so `start.utc` keeps its old value.
    throw std::invalid_argument("'" + text + "' is not a time such as 2027-01-04T10:00:00Z");
}

} // namespace

std::optional<int> PlayOptions::parse(int argc, const char* const* argv) {
    CLI::App program("Plays Orvel by a script, on a simulated clock and without a display.", "orvel-play");
    program.footer(
        "docs/testing.md describes the commands. Without --data-dir the game starts as a fresh install.");
    program.add_option("script", script, "The script; standard input without one")->type_name("FILE");
    addSharedOptions(program, game, start.windowSize);
    program.add_option("--seed", seed, "Seeds everything random; 1 by default")->type_name("N");
    // The default in the help text is read from `start.utc` now, before any parsing, so it shows
    // the time that an omitted option leaves.
    program
        .add_option_function<std::string>(
            "--clock", [this](const std::string& text) { start.utc = parseMoment(text); },
            "The time at the start; " + start.utc.toIso8601() + " by default")
        ->type_name("TIME");
    program.add_option("--clock-file", clockFile, "Keep the simulated time in this file")->type_name("FILE");
    program
        .add_option("--progress-log", progressLog,
                    "Append the play time and a digest of the state after every frame to this file")
        ->type_name("FILE");
    program.add_option("--shots", shotsFolder, "Save screenshots under this folder")->type_name("DIR");
    program.add_flag_callback(
        "--development", [this] { game.developerTools = registerDevtoolsTypes; },
        "Run as a development build");
    return parseCommandLine(program, argc, argv);
}

} // namespace play
