#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/config/CommandDispatch.h"
#include "core/config/ConfigurationController.h"

/// The boot step that loads the configuration and runs it.
class ConfigurationControllerBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override {
        ZDebug::LogBlue("[CONFIGBOOTER] running config boot script...");
        ConfigurationController::instance()->bootstrap();
        CommandDispatch::bootstrapScripts();
        completion();
    }
};
