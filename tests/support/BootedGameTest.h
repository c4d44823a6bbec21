#pragma once

#include "app/Game.h"
#include "core/boot/GameOverseer.h"
#include "engine/scene/Scenes.h"
#include "platform/time/ManualClock.h"
#include "state/store/GameStateController.h"
#include "support/FakeDeviceServices.h"
#include "support/LogCapture.h"
#include "support/StartedBefore.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

/// The whole game without a window, on an empty data folder and a clock that moves with the frames from
/// 2027-01-04 10:00 UTC. Change `options` or write to `content` first, then call `boot`.
///
/// The data folder starts as a player's who has passed the age gate and the first-time tutorial, unless
/// `firstStart` is set; `boot` then completes the tutorial's steps.
class BootedGameTest : public testing::Test {
protected:
    /// Starts the game without running a frame. One that is running ends first, as in a crash.
    void launch() {
        game.reset();
        startedBefore = !firstStart && !answeredAgeGate && pastTutorial;
        if (!firstStart && !answeredAgeGate) {
            leaveWhatAFirstStartLeaves(data.path(), clock.utcNow(), pastTutorial);
            answeredAgeGate = true;
        }
        game.emplace(options);
    }

    /// Starts the game and runs it until the first screen is up.
    void boot() {
        launch();
        finishBoot();
    }

    void finishBoot() {
        ASSERT_TRUE(stepUntil(GameOverseer::bootDidFinish)) << "The game did not boot";
        if (std::exchange(startedBefore, false)) {
            completeTheFirstTimeTutorial();
        }
    }

    /// Quits as a player would, and boots again on the same data.
    void restart() {
        game->engine().requestQuit();
        boot();
    }

    void stepFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.advance(platform::TimeSpan::fromSeconds(engine::time::stepSeconds));
            platform::http().waitUntilIdle();
            game->step();
            // What the disk holds, and when a save is known to have held, must not depend on its speed.
            GameStateController::waitForSaves();
        }
    }

    void stepSeconds(double seconds) { stepFrames(framesIn(seconds)); }

    /// False when the condition still does not hold after `seconds`.
    bool stepUntil(const std::function<bool()>& condition, double seconds = 30) {
        for (int left = framesIn(seconds); left > 0 && !condition(); --left) {
            stepFrames(1);
        }
        return condition();
    }

    LogCapture logs;
    TemporaryFolder data;
    /// Laid over the game's own.
    TemporaryFolder content;
    platform::ManualClock clock;
    /// Reminders that fall due pop up here, never on the desktop of whoever runs the tests.
    RecordingNotifier desktop;
    GameOptions options{.platform = {.dataFolder = data.path(),
                                     .clock = &clock,
                                     .device = platform::DeviceFacts{.country = "US"},
                                     .desktopNotifier = &desktop},
                        .extraContent = {content.path()},
                        .seed = 1};
    std::optional<Game> game;
    /// Starts from an empty data folder, at the age gate.
    bool firstStart = false;
    /// False to start past the age gate but at the first-time tutorial.
    bool pastTutorial = true;

private:
    bool answeredAgeGate = false;
    /// The coming boot is the first on a folder that holds what a first start leaves.
    bool startedBefore = false;

    static int framesIn(double seconds) {
        return static_cast<int>(std::lround(seconds / engine::time::stepSeconds));
    }
};
