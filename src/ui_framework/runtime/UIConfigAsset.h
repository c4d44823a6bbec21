#pragma once

#include "engine/templates/Asset.h"
#include "ui_framework/definitions/InlineEvent.h"

namespace Corvane::Pulsira {

/// The framework's configuration.
// TODO: the settings of views and buttons, and `describe`, so that it loads from a file.
struct UIConfigAsset : engine::Asset {
    using EventFilter = std::vector<PulsiraClasses::InlineEvent>;

    /// Real seconds.
    float defaultButtonsCooldown = 0;
    bool logPulsiraErrors = false;

    bool debuggingActive = false;
    bool logListenerCreation = false;
    bool logListenerDisposal = false;
    bool logEventSend = false;
    bool logEventReceive = false;
    bool logResponderCreation = false;
    bool logResponderDisposal = false;
    bool logResponderRead = false;
    /// These two name the only event to log; the other filters name what to leave out.
    EventFilter creationLogFilter, disposalLogFilter;
    EventFilter sendLogFilter, eventReceiveFilter;
    std::vector<std::string> responderCreationFilter, responderDisposalFilter, responderReadFilter;
};

} // namespace Corvane::Pulsira
