/*
 * Runs the boot steps through two phases in a single pass. In a development build `BootUp` shows
 * the overlays and waits for a radio event; otherwise it starts at once, and both ways go through
 * `beginWithDelay`, which settles the delay before `Begin`. `Begin` then schedules the first
 * phases and the completion pass back to back, so a completion that a step holds back delays no
 * other step. Economy and Backend steps are left out of the completion pass and get their second
 * phase by routes of their own.
 */
#include "core/boot/BootController.h"

#include "backend/PlayFabController.h"
#include "core/boot/BuildKind.h"
#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/radio/RadioInstance.h"

namespace {

using Step = engine::Ref<BootableBehaviour>;
using Role = BootableBehaviour::Role;

constexpr float economyDelaySeconds = 2;

// A null step has no role, so this is false for it even with `Ordinary`.
bool hasRole(Step step, Role role) {
    return step && step->role() == role;
}

// A step that throws is logged, and the boot goes on without it.

void runFirstPhase(Step step, engine::Action completion) {
    engine::log::exceptionsOf("a boot step", [&] { step->bootstrap(std::move(completion)); });
}

void runSecondPhase(Step step) {
    engine::log::exceptionsOf("a boot step", [step] { step->bootstrapDidComplete([] {}); });
}

engine::Action secondPhaseIfNeeded(Step step) {
    // The flag is read when the step completes, not when this action is made, so a step may still
    // set it during its first phase.
    return [step] {
        if (step && step->needsCompletion) {
            runSecondPhase(step);
        }
    };
}

} // namespace

void BootController::describe(engine::Type<BootController>& type) {
    type.field("preBootEvent", &BootController::preBootEvent);
    type.field("preConfigChain", &BootController::preConfigChain);
    type.field("configBooter", &BootController::configBooter);
    type.field("postConfigChain", &BootController::postConfigChain);
    type.field("gameStartEvent", &BootController::gameStartEvent);
    type.field("devObjects", &BootController::devObjects);
}

BootController::BootController() = default;
BootController::~BootController() = default;

void BootController::BootUp() {
    if (!isDevelopmentBuild()) {
        beginWithDelay(0);
        return;
    }
    for (const engine::Ref<engine::Object>& overlay : devObjects) {
        engine::instantiate(*overlay);
    }
    waitForDelayChoice();
}

void BootController::Begin() {
    stopListening();
    // Must come before the hook and the first phases: steps register their commands there, and
    // clearing later would drop them.
    CommandDispatch::dispatcher().clearCommandRegistry();
    preBootEvent.invoke();
    PlayFabController::AddToPlayfabSchedule(
        {.action = [] { engine::log::info("Playfab is very ready!"); }, .kind = "BootController"});
    PLSR::DoIn(0, [this] {
        runFirstPhases();
        runCompletionPass();
    }).ownedBy(*this);
}

bool BootController::isWaitingForDelayChoice() const {
    return !sgnls.empty();
}

void BootController::waitForDelayChoice() {
    const auto beginWithSentDelay = [this](const PLSR::Arguments& args) {
        // The delay is the first of the sent integers: {5, 9} gives 5 seconds.
        beginWithDelay(args.at(PulsiraRadioSystem::SenderInstance::Ints).as<std::vector<int>>().at(0));
    };
    // The first event to arrive decides, because `Begin` disposes of all three listeners.
    sgnls = {PLSR::Listener(
                 "Don't Delay", [this] { beginWithDelay(0); }, true, *this),
             PLSR::Listener("Delay", beginWithSentDelay, true, *this),
             PLSR::Listener("Don't Connect", beginWithSentDelay, true, *this)};
}

void BootController::stopListening() {
    // The exchange empties `sgnls` before the loop, so `isWaitingForDelayChoice` is false at once
    // and a second call, as from `onDestroy`, finds nothing to dispose of.
    for (const PulsiraRadioSystem::Listener& listener : std::exchange(sgnls, {})) {
        listener.Dispose();
    }
}

void BootController::beginWithDelay(int seconds) {
    chosenDelay = seconds;
    PlayFabController::SetConnectionDelay(seconds);
    Begin();
}

void BootController::runFirstPhases() {
    for (const Step& step : preConfigChain) {
        if (hasRole(step, Role::Economy)) {
            runFirstPhase(step, [] {});
        } else if (!hasRole(step, Role::Backend)) {
            // A step that completes at once gets this extra second phase before `configBooter` has
            // run.
            runFirstPhase(step, secondPhaseIfNeeded(step));
        }
    }
    runFirstPhase(configBooter, [] {});
    for (const Step& step : postConfigChain) {
        if (!hasRole(step, Role::Backend)) {
            runFirstPhase(step, secondPhaseIfNeeded(step));
        }
    }
    // Backend steps start after all the others, and their second phase hangs on their own
    // completion, whatever `needsCompletion` says.
    for (const Step& step : postConfigChain) {
        if (hasRole(step, Role::Backend)) {
            runFirstPhase(step, step->whileAlive([step] { runSecondPhase(step); }));
        }
    }
}

// A step with `needsCompletion` gets its second phase twice. Catalogues rely on that: only this call is sure
// to come after the configuration.
void BootController::runCompletionPass() {
    for (const Steps& steps : {preConfigChain, Steps{configBooter}, postConfigChain}) {
        for (const Step& step : steps) {
            if (hasRole(step, Role::Ordinary)) {
                runSecondPhase(step);
            }
        }
    }
    // By now the Economy step still lacks its second phase, and a Backend step may not have
    // completed its first.
    NotificationServer::postNotification("BootstrapDidCompleteNotification");
    gameStartEvent.invoke();
    PLSR::DoIn(economyDelaySeconds, [this] { completeEconomy(); }).ownedBy(*this);
}

void BootController::completeEconomy() {
    // Only the first Economy step of `preConfigChain` is completed here.
    const auto economy =
        std::ranges::find_if(preConfigChain, [](const Step& step) { return hasRole(step, Role::Economy); });
    if (economy != preConfigChain.end()) {
        runSecondPhase(*economy);
    }
}
