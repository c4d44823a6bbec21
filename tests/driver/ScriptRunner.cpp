/*
 * Plays a script line by line against one playthrough and turns the first exception into a message
 * and a failing exit code. What must survive a restart travels in a handover: a run goes on with
 * the one it receives, or else builds a first one from the options. The current line's place is
 * kept in a string that both the exception path and the signal handler print.
 */
#include "driver/ScriptRunner.h"

#include "driver/Handover.h"
#include "driver/Playthrough.h"
#include "driver/commands/Commands.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace play {
namespace {

/// Where the script stands, as every complaint begins.
std::string currentPlace = "orvel-play";

/// Names the line at which the game died, then dies as it would have.
void reportFatalSignal(int signal) {
    for (const std::string_view part : {std::string_view(currentPlace), {"\n  the game crashed\n"}}) {
        // Plain `write`, because stdio may not be used in a signal handler.
        std::ignore = ::write(STDERR_FILENO, part.data(), part.size());
    }
    // SA_RESETHAND has already restored the default action, so the signal raised here kills the
    // process once the handler returns.
    std::raise(signal);
}

void reportCrashes() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
        struct sigaction action{};
        // A sanitizer's own report says more.
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
            action.sa_handler = reportFatalSignal;
            action.sa_flags = SA_RESETHAND;
            sigaction(signal, &action, nullptr);
        }
    }
}

std::string makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvel-play-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw Failure("cannot make a temporary data folder");
    }
    return pattern;
}

Handover beginning(const PlayOptions& options) {
    Handover first{.script = {.readsStandardInput = options.script.empty()}, .circumstances = options.start};
    if (!options.script.empty()) {
        first.script.include(options.script);
    }
    const std::string& given = options.game.platform.dataFolder;
    first.circumstances.dataFolder = given.empty() ? makeTemporaryFolder() : given;
    return first;
}

void playLines(const PlayOptions& options, Handover& progress, char* const* argv) {
    Playthrough playthrough(options, progress.circumstances);
    while (const std::optional<ScriptLine> line = progress.script.nextLine()) {
        // Set before the arguments are parsed, so that a failure there names this line.
        currentPlace = line->description();
        Call call{playthrough, progress.script, *line, Arguments(line->text)};
        runCommand(call);
        playthrough.checkLog();
        std::fflush(stdout);
        if (call.endsProcess) {
            ++progress.circumstances.restarts;
            progress.passOn(argv);
        }
    }
    currentPlace = fmt::format("{}: at the end", options.script.empty() ? "<stdin>" : options.script);
    playthrough.quit();
}

} // namespace

int runScript(const PlayOptions& options, char* const* argv) {
    reportCrashes();
    int exitCode = EXIT_SUCCESS;
    std::optional<Handover> progress;
    try {
        progress = Handover::receive();
        if (!progress) {
            progress = beginning(options);
        }
        playLines(options, *progress, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n  {}\n", currentPlace, failure.what());
        exitCode = EXIT_FAILURE;
    }
    // Tests the option, since the circumstances hold a folder either way: one that the caller
    // named is kept. The playthrough is already destroyed here, even after a failure.
    if (std::error_code ignored; progress && options.game.platform.dataFolder.empty()) {
        std::filesystem::remove_all(progress->circumstances.dataFolder, ignored);
    }
    return exitCode;
}

} // namespace play
