#include "app/Desktop.h"

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/base/LogFile.h"
#include "engine/render/ArtFile.h"
#include "engine/render/Window.h"
#include "platform/Platform.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

std::atomic<bool> quitSignalled = false;

/// The largest size that desktops ask of a window's icon.
constexpr engine::Pixels iconSize{256, 256};

/// The log in the data folder, and the one before it beside it.
constexpr std::string_view logName = "orvel.log";
constexpr std::size_t logBound = std::size_t{1} << 20;

void catchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { quitSignalled = true; });
    }
}

void sleepFor(platform::TimeSpan span) {
    std::this_thread::sleep_for(std::chrono::duration<double>(span.totalSeconds()));
}

void addDevelopmentOptions(CLI::App& program, GameOptions& options) {
    program.add_option("--content", options.extraContent, "Lay this folder over the game's content")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    program.add_option("--scene", options.firstScene, "Start in this scene")->type_name("NAME");
    program.add_option("--connection-delay", options.connectionDelay, "Wait this long before logging in")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber.description(""));
}

/// A player's terminal shows only what went wrong; the development build, every warning too. The whole log
/// goes to the data folder.
void chooseWhatIsPrinted(const GameOptions& options, bool verbose) {
    if (verbose) {
        engine::log::printFrom(engine::log::Level::Info);
    } else {
        engine::log::printFrom(options.developerTools ? engine::log::Level::Warning
                                                      : engine::log::Level::Error);
    }
}

void play(GameOptions options, engine::Pixels windowSize) {
    catchQuitSignals();
    // Before the game, so that it hears the lines of the game's start and of its end.
    engine::log::LogFile logFile;
    Game game(std::move(options));
    // The data folder is locked by now, so no second game rotates the log under the first.
    logFile.open(platform::dataFolder().pathOf(logName), logBound);
    engine::Window window("Orvel", windowSize);
    window.setIcon(engine::ArtFile("Art/Boot/icon").rasterise(iconSize));
    if (!engine::audio().openDefaultDevice()) {
        engine::log::info("There is no sound device, so the game is silent.");
    }
    FramePacer pacer(platform::clock(), sleepFor);
    runGameLoop(game, window, pacer, [] { return quitSignalled.load(); });
}

} // namespace

int playOnDesktop(int argc, const char* const* argv, GameOptions options) {
    CLI::App program("Hop ahead of the storm.", options.developerTools ? "orvel-dev" : "orvel");
    engine::Pixels windowSize = defaultWindowSize;
    addSharedOptions(program, options, windowSize);
    bool verbose = false;
    program.add_flag("--verbose", verbose, "Print the whole log, which the data folder keeps in orvel.log");
    if (options.developerTools) {
        addDevelopmentOptions(program, options);
    }
    if (const std::optional<int> exitCode = parseCommandLine(program, argc, argv)) {
        return *exitCode;
    }
    chooseWhatIsPrinted(options, verbose);

    try {
        play(std::move(options), windowSize);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), fault.what());
        return EXIT_FAILURE;
    }
}
