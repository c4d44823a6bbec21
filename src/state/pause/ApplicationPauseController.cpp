/*
 * Passes the app's pause, resume and quit on to the registered controllers in order of
 * registration; a departure lets them write their state, then saves it and waits for the saves.
 */
#include "state/pause/ApplicationPauseController.h"

#include "core/collections/RemoveFirst.h"
#include "state/store/GameStateController.h"
#include "state/time/CloudTime.h"

#include <algorithm>

// The singleton must exist here, while the two methods below also work without it.
void ApplicationPauseController::registerForPauses(IPauseable& controller) {
    instance()->thingsToPause.emplace_back(controller.pauseHandle);
}

void ApplicationPauseController::deregisterForPauses(IPauseable& controller) {
    if (ApplicationPauseController* self = instance()) {
        removeFirst(self->thingsToPause, &controller.pauseHandle);
    }
}

bool ApplicationPauseController::isRegistered(const IPauseable& controller) {
    const ApplicationPauseController* self = instance();
    return self && std::ranges::any_of(self->thingsToPause, [&controller](const auto& handle) {
               return handle.get() == &controller.pauseHandle;
           });
}

void ApplicationPauseController::appDidCompleteBooting() {
    // Set first, because `refreshFromAway` does nothing before the boot is done.
    appDidBoot = true;
    refreshFromAway();
}

void ApplicationPauseController::prepareToGoAway() {
    if (!appDidBoot) {
        return;
    }
    ZDebug::LogLtBlue("[ApplicationPauseController] Application is entering background");
    tellAll(&IPauseable::prepareForPause);
    // Away from the screen the game may be ended without a word.
    GameStateController::save();
    GameStateController::waitForSaves();
}

void ApplicationPauseController::refreshFromAway() {
    if (!appDidBoot) {
        return;
    }
    ZDebug::LogLtBlue("[ApplicationPauseController] Application is resuming focus");
    CloudTime::ReturnFromBackground();
    tellAll(&IPauseable::appDidReturnFromPause);
}

void ApplicationPauseController::tellAll(void (IPauseable::*message)()) const {
    // Callbacks may register and deregister, so the loop runs over a copy: a controller added
    // during the round waits for the next one, one deregistered is still called, and one destroyed
    // leaves an empty handle, which is skipped.
    const auto snapshot = thingsToPause;
    for (const auto& handle : snapshot) {
        // One controller's failure must not cost the player the save that follows.
        if (handle) {
            engine::log::exceptionsOf("a pause callback", [&] { (handle->controller.*message)(); });
        }
    }
}
