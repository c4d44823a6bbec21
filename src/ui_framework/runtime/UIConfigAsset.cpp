/*
 * Binds every setting of the framework's configuration to a text key, through which the engine's
 * type description reaches the member. No value is set or checked here, so a setting that nobody
 * writes keeps the default from its declaration. Each key is a plain string that the compiler does
 * not compare with its member: renaming a member leaves the key as it was, and a wrong pairing
 * still compiles if the types fit.
 */
#include "ui_framework/runtime/UIConfigAsset.h"

namespace Corvane::Pulsira {

void UIConfigAsset::describe(engine::Type<UIConfigAsset>& type) {
    type.field("defaultButtonsCooldown", &UIConfigAsset::defaultButtonsCooldown);
    type.field("preventButtonsClickingWhenViewAnimating",
               &UIConfigAsset::preventButtonsClickingWhenViewAnimating);
    type.field("preventButtonsClickingWhenAnimatableAnimating",
               &UIConfigAsset::preventButtonsClickingWhenAnimatableAnimating);
    type.field("disableEventSystemWhenViewAnimating", &UIConfigAsset::disableEventSystemWhenViewAnimating);
    type.field("disableEventSystemWhenAnimatableAnimating",
               &UIConfigAsset::disableEventSystemWhenAnimatableAnimating);
    // In these three lists an item of plain text fills only the sender's event, so that send keeps
    // the defaults: no arguments and no delay.
    type.field("uiViewAnimatingIn", &UIConfigAsset::uiViewAnimatingIn);
    type.field("uiViewAnimatingOut", &UIConfigAsset::uiViewAnimatingOut);
    type.field("uiButtonClicked", &UIConfigAsset::uiButtonClicked);
    type.field("uiButtonsDisabler", &UIConfigAsset::uiButtonsDisabler);
    type.field("uiButtonsEnabler", &UIConfigAsset::uiButtonsEnabler);
    type.field("kestrumEventSystemOff", &UIConfigAsset::kestrumEventSystemOff);
    type.field("kestrumEventSystemOn", &UIConfigAsset::kestrumEventSystemOn);
    type.field("convertAllButtonsToUIButtons", &UIConfigAsset::convertAllButtonsToUIButtons);
    type.field("overrideUiViewAnimateOnce", &UIConfigAsset::overrideUiViewAnimateOnce);
    type.field("uIViewsAnimateOnce", &UIConfigAsset::uIViewsAnimateOnce);

    type.field("logPulsiraErrors", &UIConfigAsset::logPulsiraErrors);
    // The master switch for the seven `log` switches below: while it is off, none of them writes a
    // line.
    type.field("debuggingActive", &UIConfigAsset::debuggingActive);
    type.field("logListenerCreation", &UIConfigAsset::logListenerCreation);
    type.field("creationLogFilter", &UIConfigAsset::creationLogFilter);
    type.field("logListenerDisposal", &UIConfigAsset::logListenerDisposal);
    type.field("disposalLogFilter", &UIConfigAsset::disposalLogFilter);
    type.field("logEventSend", &UIConfigAsset::logEventSend);
    type.field("sendLogFilter", &UIConfigAsset::sendLogFilter);
    type.field("logEventReceive", &UIConfigAsset::logEventReceive);
    type.field("eventReceiveFilter", &UIConfigAsset::eventReceiveFilter);
    type.field("logResponderCreation", &UIConfigAsset::logResponderCreation);
    // Responder filters hold plain strings that are compared exactly, while the event filters hold
    // `InlineEvent` entries that compare through `IsSameAs`.
    type.field("responderCreationFilter", &UIConfigAsset::responderCreationFilter);
    type.field("logResponderDisposal", &UIConfigAsset::logResponderDisposal);
    type.field("responderDisposalFilter", &UIConfigAsset::responderDisposalFilter);
    type.field("logResponderRead", &UIConfigAsset::logResponderRead);
    type.field("responderReadFilter", &UIConfigAsset::responderReadFilter);
}

} // namespace Corvane::Pulsira
