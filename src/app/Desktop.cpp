#include "app/Desktop.h"

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/render/ArtFile.h"
#include "engine/render/Window.h"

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

void play(GameOptions options, engine::Pixels windowSize) {
    catchQuitSignals();
    Game game(std::move(options));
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
    if (options.developerTools) {
        addDevelopmentOptions(program, options);
    }
    if (const std::optional<int> exitCode = parseCommandLine(program, argc, argv)) {
        return *exitCode;
    }

    try {
        play(std::move(options), windowSize);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), fault.what());
        return EXIT_FAILURE;
    }
}
