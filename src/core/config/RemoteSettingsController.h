#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"

/// The place of a remote-settings provider. The game has none: its remote configuration comes from the
/// backend.
class RemoteSettingsController : public SingletonBehaviour<RemoteSettingsController> {
public:
    static bool HasReceivedIsInChinaThisBoot() { return false; }
    static bool HasReceivedIsInChinaAnyBoot() { return false; }
};

/// The boot step of the remote settings, which completes only when their controller exists.
class RemoteSettingsControllerBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<RemoteSettingsControllerBooter>& type) {
        type.base<BootableBehaviour>();
        type.field("itemToBoot", &RemoteSettingsControllerBooter::itemToBoot);
    }

    void bootstrap(engine::Action completion) override {
        if (!itemToBoot) {
            itemToBoot = engine::scenes().find<RemoteSettingsController>();
        }
        if (!itemToBoot) {
            ZDebug::LogError(
                "[RemoteSettingsControllerBooter] Cannot find RemoteSettingsController to boot it.");
            return;
        }
        completion();
    }

private:
    engine::Ref<RemoteSettingsController> itemToBoot;
};
