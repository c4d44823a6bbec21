#pragma once

#include "core/boot/BootableBehaviour.h"

/// Boots a list of steps one after another, each a frame after the last has completed, and posts the progress
/// as "BootstrapProgressUpdateNotification". The game's own boot does not wait like this; see
/// `BootController`.
class BootChainController : public engine::Tracked {
public:
    using Chain = std::vector<engine::Ref<BootableBehaviour>>;

    struct Timing {
        /// 0 for no load times, 1 to log them as information, 2 as warnings, more as errors.
        int logLevel = 0;
        /// Times each step, not the whole chain.
        bool verbose = false;
    };

    /// The first phase of every step.
    void startBootChain(engine::Component& host, Chain chain, Timing timing, engine::Action completion);
    /// The second phase of the first step, and of the later ones that have `needsCompletion`.
    void completeBootChain(engine::Component& host, Chain chain, Timing timing, engine::Action completion);

private:
    void begin(engine::Component& newHost, Chain chain, Timing newTiming, engine::Action completion);
    void runStep();
    void stepDidComplete();
    void advance();
    void finish();
    void logLoadTime(std::string_view what) const;

    engine::Ref<engine::Component> host;
    Chain bootChain;
    Timing timing;
    engine::Action finalAction;
    bool isSecondPhase = false;
    std::size_t bootIndex = 0;
    double stopwatchStart = 0;
};
