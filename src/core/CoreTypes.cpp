/*
 * Registers the core's component types with the engine, one call for each type. A new core
 * component needs its header above and its own call below.
 */
#include "core/CoreTypes.h"

#include "core/animation/AnimationHelper.h"
#include "core/boot/BootController.h"
#include "core/boot/BootSceneLoader.h"
#include "core/boot/BootUI.h"
#include "core/boot/DevelopmentElement.h"
#include "core/boot/GameOverseer.h"
#include "core/config/ConfigurationControllerBooter.h"
#include "core/config/RemoteSettingsController.h"
#include "core/objects/AmazingPooler.h"

void registerCoreTypes() {
    engine::registerType<AmazingPooler>();
    engine::registerType<AnimationHelper>();
    engine::registerType<BootController>();
    engine::registerType<BootSceneLoader>();
    engine::registerType<BootUI>();
    engine::registerType<GameOverseer>();
    // A controller and its booter are separate component types, so registering one does not cover
    // the other.
    engine::registerType<ConfigurationController>();
    engine::registerType<ConfigurationControllerBooter>();
    engine::registerType<RemoteSettingsController>();
    engine::registerType<RemoteSettingsControllerBooter>();
    engine::registerType<DevelopmentElement>();
}
