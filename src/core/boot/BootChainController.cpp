/*
 * Runs a chain of boot steps one after another, in a first phase through `bootstrap` or a second
 * through `bootstrapDidComplete`. Each step gets a completion that leads to `stepDidComplete`,
 * which posts the progress and leaves `advance` to the next frame. A step that never calls its
 * completion stops the chain there. Both phases share the same members, so one must finish before
 * the next begins.
 */
#include "core/boot/BootChainController.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"

#include <chrono>

namespace {

// The frame clocks stand still while a step works.
double stopwatchSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void postProgress(float progress) {
    NotificationServer::postNotification("BootstrapProgressUpdateNotification", progress);
}

} // namespace

void BootChainController::startBootChain(engine::Component& newHost, Chain chain, Timing newTiming,
                                         engine::Action completion) {
    isSecondPhase = false;
    begin(newHost, std::move(chain), newTiming, std::move(completion));
}

void BootChainController::completeBootChain(engine::Component& newHost, Chain chain, Timing newTiming,
                                            engine::Action completion) {
    isSecondPhase = true;
    begin(newHost, std::move(chain), newTiming, std::move(completion));
}

void BootChainController::begin(engine::Component& newHost, Chain chain, Timing newTiming,
                                engine::Action completion) {
    host = newHost;
    bootChain = std::move(chain);
    timing = newTiming;
    finalAction = std::move(completion);
    bootIndex = 0;
    // Without this exit `runStep` would read a step that does not exist.
    if (bootChain.empty()) {
        ZDebug::LogBlue("[BOOT] chain is empty");
        finish();
        return;
    }
    stopwatchStart = stopwatchSeconds();
    runStep();
}

void BootChainController::runStep() {
    BootableBehaviour& step = *bootChain[bootIndex];
    // A step may finish long after this call, so the completion is tied to the controller's life.
    const engine::Action completion = engine::whileAlive(*this, [this] { stepDidComplete(); });
    if (!isSecondPhase) {
        ZDebug::LogSeaFoam("boot: {} ({})", step.object().name(), step.type().name());
        step.bootstrap(completion);
        return;
    }
    if (bootIndex > 0) {
        ZDebug::LogSeaFoam("boot complete: {} ({})", step.object().name(), step.type().name());
    }
    // The first step is called whatever its `needsCompletion` says. A step passed over still takes
    // its frame and its share of the progress.
    if (bootIndex == 0 || step.needsCompletion) {
        step.bootstrapDidComplete(completion);
    } else {
        completion();
    }
}

void BootChainController::stepDidComplete() {
    if (timing.verbose) {
        logLoadTime(fmt::format("{}.{}", bootChain.at(bootIndex)->object().name(),
                                isSecondPhase ? "bootstrapDidComplete" : "bootstrap"));
    }
    // Counts the steps before this one. With four steps the first phase posts 0 to 0.375 and the
    // second 0.5 to 0.875; the 1 comes from `finish`.
    const std::size_t done = bootIndex + (isSecondPhase ? bootChain.size() : 0);
    postProgress(static_cast<float>(done) / static_cast<float>(2 * bootChain.size()));
    // The wait keeps steps that complete at once from nesting ever deeper. It needs an active
    // host, or the chain stops.
    AnimationHelper::playOnNextFrame(host, engine::whileAlive(*this, [this] { advance(); }));
}

void BootChainController::advance() {
    // Restarted for each step when verbose; otherwise the time runs from `begin` over the whole
    // chain.
    if (timing.verbose) {
        stopwatchStart = stopwatchSeconds();
    }
    if (++bootIndex < bootChain.size()) {
        runStep();
        return;
    }
    if (!timing.verbose) {
        logLoadTime("BootChainController Boot Process");
    }
    finish();
}

void BootChainController::finish() {
    postProgress(1);
    // Emptied before the call, so a completion may start another chain and its new `finalAction`
    // is kept.
    if (const engine::Action completion = std::exchange(finalAction, {})) {
        completion();
    }
}

void BootChainController::logLoadTime(std::string_view what) const {
    constexpr std::array channels{ZDebug::Log, ZDebug::LogWarning, ZDebug::LogError};
    if (timing.logLevel > 0) {
        // Level 1 logs plainly, 2 warns, and 3 or more is an error; 5 becomes 3 and picks index 2.
        channels[std::min(timing.logLevel, 3) - 1]("[BootChainController] Load time for '{}' was: {:.2f}s",
                                                   what, stopwatchSeconds() - stopwatchStart);
    }
}
