#pragma once

#include "app/FramePacer.h"
#include "app/Game.h"
#include "engine/ui/Selectable.h"

/// Steps and draws the game until it quits. `Window` is `engine::Window`, or a test's likeness of it.
template <class Window>
void runGameLoop(Game& game, Window& window, FramePacer& pacer,
                 const std::function<bool()>& isQuitSignalled) {
    // A signal does not end the wait for events, so a minimised game looks up this often.
    constexpr double napSeconds = 0.25;

    engine::Engine& engine = game.engine();
    while (!engine.isQuitting()) {
        if (engine.isPaused()) {
            window.waitForEvents(napSeconds);
            game.stepInBackground();
            pacer.resume();
        } else {
            const FramePacer::Frame frame = pacer.waitForFrame();
            window.pollEvents();
            for (int step = 0; step < frame.steps && !engine.isQuitting(); ++step) {
                game.step(frame.realSecondsEach);
            }
            window.setTextInput(engine::isTakingText());
            window.draw();
        }

        if (window.isClosing() || isQuitSignalled()) {
            engine.requestQuit();
        } else {
            engine.setPaused(window.isMinimised());
        }
    }
}
