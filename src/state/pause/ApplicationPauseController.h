#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "state/pause/IPauseable.h"

/// Tells the registered controllers, in order, that the game goes away or is back, and saves as it goes.
/// It is silent until the boot has completed.
class ApplicationPauseController : public SingletonBehaviour<ApplicationPauseController> {
public:
    /// A controller that registers twice is called twice. One that is destroyed need not deregister.
    static void registerForPauses(IPauseable& controller);
    static void deregisterForPauses(IPauseable& controller);
    static bool isRegistered(const IPauseable& controller);

    /// Ends the silence, and counts as the first return.
    void appDidCompleteBooting();
    void prepareToGoAway();
    void refreshFromAway();

private:
    void onPause() override { prepareToGoAway(); }
    void onResume() override { refreshFromAway(); }
    void onQuitRequest() override { prepareToGoAway(); }

    void tellAll(void (IPauseable::*message)()) const;

    bool appDidBoot = false;
    std::vector<engine::Ref<IPauseable::Handle>> thingsToPause;
};
