#include "core/CoreTypes.h"

#include "core/animation/AnimationHelper.h"
#include "core/config/ConfigurationControllerBooter.h"
#include "core/config/RemoteSettingsController.h"

void registerCoreTypes() {
    engine::registerType<AnimationHelper>();
    engine::registerType<ConfigurationController>();
    engine::registerType<ConfigurationControllerBooter>();
    engine::registerType<RemoteSettingsController>();
    engine::registerType<RemoteSettingsControllerBooter>();
}
