#pragma once

#include "core/boot/BootableBehaviour.h"

/// The boot step that starts crash reporting. It completes once, when the service has answered or after a
/// second, whichever comes first, and the boot never waits for it.
class CrashlyticsBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<CrashlyticsBooter>& type);

    void bootstrap(engine::Action completion) override;

    /// Whether crashes are being reported.
    static bool isReporting();
    /// Crashes the game on purpose, to try the reports. Only a development build does; any other logs an
    /// error.
    static void forceAppCrash();

private:
    /// Seconds after which the boot goes on without the service's answer.
    float answerSeconds = 1;
};
