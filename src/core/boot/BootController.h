#pragma once

#include "core/boot/BootableBehaviour.h"
#include "engine/types/Event.h"

namespace Corvane::Pulsira::PulsiraRadioSystem {
class Listener;
}

/// Takes every boot step through its two phases, in one go and without waiting for any. See docs/boot.md.
class BootController : public engine::Component {
public:
    static void describe(engine::Type<BootController>& type);

    BootController();
    ~BootController() override;

    /// Begins at once or, in a development build, on the event "Don't Delay", "Delay" or "Don't Connect".
    void BootUp();
    /// Runs the pre-boot hook now, and the steps at the next tween update.
    void Begin();

    bool isWaitingForDelayChoice() const;
    /// Real seconds that the backend waits before it logs in.
    int connectionDelay() const { return chosenDelay; }

    /// Raised at the end of the boot pass, as the game starts.
    engine::Event& onGameStart() { return gameStartEvent; }

    /// Resets all local progress and saves. It calls into every subsystem, so it is defined in src/app.
    static void WipeSaveFile();

private:
    using Steps = std::vector<engine::Ref<BootableBehaviour>>;

    void onDestroy() override { stopListening(); }

    void waitForDelayChoice();
    void stopListening();
    void beginWithDelay(int seconds);
    void runFirstPhases();
    void runCompletionPass();
    void completeEconomy();

    engine::Event preBootEvent;
    Steps preConfigChain;
    engine::Ref<BootableBehaviour> configBooter;
    Steps postConfigChain;
    engine::Event gameStartEvent;
    std::vector<engine::Ref<engine::Object>> devObjects;

    std::vector<Corvane::Pulsira::PulsiraRadioSystem::Listener> sgnls;
    int chosenDelay = 0;
};
