#pragma once

#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"
#include "support/ComponentTest.h"

#include <cmath>

/// For whatever saves progress or asks the time: the game state is booted on an empty data folder, and the
/// time and pause controllers exist. Trusted time is the device's manual clock.
class GameStateTest : public ComponentTest {
protected:
    GameStateTest() { bootState(); }

    /// Each frame waits for the save that it handed to the disk, as the game does not.
    void stepFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            ComponentTest::stepFrames(1);
            GameStateController::waitForSaves();
        }
    }
    void stepSeconds(double seconds) {
        stepFrames(static_cast<int>(std::lround(seconds / engine::time::stepSeconds)));
    }

    /// Drops the state without saving, as a crash does, and loads it from the disk again.
    void reloadState() {
        stateServices->destroyNow();
        bootState();
    }

private:
    void bootState() {
        stateServices = engine::Object::create("State");
        stateServices->add<GameStateController>().bootstrap([] {});
        stateServices->add<ApplicationPauseController>();
        stateServices->add<TimeController>().bootstrapDidComplete([] {});
    }

    engine::Ref<engine::Object> stateServices;
};
