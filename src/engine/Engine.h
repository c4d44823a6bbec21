#pragma once

#include "engine/base/Time.h"

#include <string>
#include <vector>

namespace engine {

/// The running engine. There is one at a time; every scene, service and resource ends with it.
///
/// It has no loop and needs no window: whoever owns it, the game, the test driver or a test, calls `step`.
class Engine {
public:
    /// Files in a later content folder hide those of the same path in an earlier one.
    explicit Engine(std::vector<std::string> folders);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    /// Leaves the engine as a new one over the same folders would be, but for what it has read of them:
    /// every object, scene and routine ends, and so does every service but the templates and data assets
    /// parsed from its folders. Types stay registered, as they do across engines.
    void reset();

    /// Runs one frame, without drawing it. Game time always moves by one step; real time by `realSeconds`.
    void step(double realSeconds = time::stepSeconds);

    /// Tells the components that the game has gone to the background, or come back.
    void setPaused(bool pause);
    bool isPaused() const { return paused; }

    /// Lets the components save, once, and asks the owner's loop to end.
    void requestQuit();
    bool isQuitting() const { return quitting; }

private:
    static void finishFrame();
    void addContentFolders() const;

    std::vector<std::string> contentFolders;

    bool paused = false;
    bool quitting = false;
};

} // namespace engine
