#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BackendHost;

/// What a program or a test may choose about a run of the game.
struct GameOptions {
    platform::Options platform;
    /// Laid over the game's own content; later folders win.
    std::vector<std::string> extraContent;
    std::string firstScene = "AgeGate";
    /// The address of a shared backend service; empty for the one inside the game.
    std::string backendUrl;
    /// Seeds the engine's random source in place of the system's entropy.
    std::optional<std::uint64_t> seed;
    /// Registers the developer tools. Giving it makes this a development build.
    void (*developerTools)() = nullptr;
    /// Real seconds that a development build waits before it logs in to the backend.
    int connectionDelay = 0;
};

/// The whole game without a window or a loop: the platform, the engine, the types and the first scene.
class Game {
public:
    /// Throws, with one line for the player, when the data folder or the content cannot be used.
    /// The first scene loads in the first step.
    explicit Game(GameOptions options);
    ~Game();

    /// Runs one frame, without drawing it.
    void step(double realSeconds = engine::time::stepSeconds);
    /// What a game in the background still does now and then: it shows the notifications that fall due.
    void stepInBackground();

    engine::Engine& engine() { return runningEngine; }
    const GameOptions& options() const { return chosen; }

private:
    GameOptions chosen;
    // The engine ends first, since components use the platform and the backend until they are destroyed.
    platform::Platform runningPlatform;
    std::unique_ptr<BackendHost> backendHost;
    engine::Engine runningEngine;
};
