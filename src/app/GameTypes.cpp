/*
 * Calls the registration function of each subsystem in turn, so that templates can name their
 * components and assets. Game's constructor runs it once the platform, engine and backend host
 * exist, and before it asks for the first scene.
 */
#include "app/GameTypes.h"

#include "backend/BackendTypes.h"
#include "core/CoreTypes.h"
#include "presentation/PresentationTypes.h"
#include "progression/ProgressionTypes.h"
#include "run/RunTypes.h"
#include "screens/ScreensTypes.h"
#include "services/ServicesTypes.h"
#include "state/StateTypes.h"
#include "terrain/TerrainTypes.h"
#include "tutorial/TutorialTypes.h"
#include "ui_framework/UIFrameworkTypes.h"

void registerGameTypes() {
    // One line for each subsystem, in the order of their folders.
    registerCoreTypes();
    registerStateTypes();
    registerUIFrameworkTypes();
    registerPresentationTypes();
    registerTerrainTypes();
    registerRunTypes();
    registerProgressionTypes();
    registerBackendTypes();
    registerScreensTypes();
    registerTutorialTypes();
    registerServicesTypes();
}
