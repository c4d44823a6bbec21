/*
 * Registers the backend client's three components with the engine; registerGameTypes calls it
 * during start-up.
 */
#include "backend/BackendTypes.h"

#include "backend/AppleSignInController.h"
#include "backend/PlayFabController.h"

void registerBackendTypes() {
    engine::registerType<PlayFabController>();
    engine::registerType<PlayFabControllerBooter>();
    engine::registerType<AppleSignInController>();
}
