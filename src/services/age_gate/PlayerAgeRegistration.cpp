/*
 * Waits for the control scene once reportAtGameStart has been called, then logs the stored age
 * when that scene's boot controller signals the game start. The controller and the listener id are
 * kept as a pair, so that the listener can be removed when it fires or when the object is
 * destroyed.
 */
#include "services/age_gate/PlayerAgeRegistration.h"

#include "core/boot/BootController.h"
#include "engine/scene/Scenes.h"
#include "services/age_gate/AgeGateController.h"
#include "services/analytics/MirelayAnalyticsController.h"

void PlayerAgeRegistration::describe(engine::Type<PlayerAgeRegistration>& type) {
    type.field("controlScene", &PlayerAgeRegistration::controlScene);
}

void PlayerAgeRegistration::onSceneLoaded(std::string_view scene) {
    if (!waiting || scene != controlScene) {
        return;
    }
    // Cleared before the search, so a control scene without a boot controller ends the request.
    waiting = false;
    bootController = engine::scenes().find<BootController>();
    if (!bootController) {
        engine::log::warning("[PlayerAgeRegistration] {} has no BootController, so the age goes unreported",
                             scene);
        return;
    }
    listener = bootController->onGameStart().listen(whileAlive([this] {
        stopListening();
        MirelayAnalyticsController::logPlayerAgeRegistered(AgeGateController::PlayerAge());
    }));
}

void PlayerAgeRegistration::stopListening() {
    if (bootController) {
        bootController->onGameStart().removeListener(std::exchange(listener, engine::ListenerId::None));
    }
}
