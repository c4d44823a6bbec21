#pragma once

#include "engine/templates/Asset.h"
#include "ui_framework/radio/Senders.h"

namespace Corvane::Pulsira {

/// The framework's configuration.
struct UIConfigAsset : engine::Asset {
    using EventFilter = std::vector<PulsiraClasses::InlineEvent>;

    static void describe(engine::Type<UIConfigAsset>& type);

    /// Real seconds.
    float defaultButtonsCooldown = 0;
    bool preventButtonsClickingWhenViewAnimating = false;
    bool preventButtonsClickingWhenAnimatableAnimating = false;
    /// These two switch off the whole interface, and not only the framework's buttons.
    bool disableEventSystemWhenViewAnimating = false;
    bool disableEventSystemWhenAnimatableAnimating = false;

    /// What views and buttons announce.
    PulsiraRadioSystem::Senders uiViewAnimatingIn, uiViewAnimatingOut, uiButtonClicked;
    /// The events that switch the framework's buttons, and the whole interface, off and on.
    PulsiraClasses::InlineEvent uiButtonsDisabler, uiButtonsEnabler;
    PulsiraClasses::InlineEvent kestrumEventSystemOff, kestrumEventSystemOn;

    bool convertAllButtonsToUIButtons = false;
    /// Replaces every view's `playOnlyWhenChangingStatus` with `uIViewsAnimateOnce`.
    bool overrideUiViewAnimateOnce = false;
    bool uIViewsAnimateOnce = false;

    /// Whether a missing manager or responder is an error.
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
