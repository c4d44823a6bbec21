/*
 * Carries out the sends and reactions of a radio. A `RadioInstance` passes its holder's life
 * points on to its listeners, and a listener that hears its event runs an engine event, its own
 * senders and its sounds, in that order. Those senders and the instance's separate `senders` list
 * go through the same `SendEvent`, which hands the event to `PulsiraRadio` at once or by way of
 * `PulsiraSequencer::DoIn`.
 */
#include "ui_framework/radio/RadioInstance.h"

#include "engine/scene/Component.h"
#include "engine/templates/Asset.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira::PulsiraRadioSystem {

void SenderInstance::describe(engine::Type<SenderInstance>& type) {
    type.field("eventToSend", &SenderInstance::eventToSend);
    type.field("useArgs", &SenderInstance::useArgs);
    type.field("stringArgs", &SenderInstance::stringArgs);
    type.field("boolArgs", &SenderInstance::boolArgs);
    type.field("intArgs", &SenderInstance::intArgs);
    type.field("floatArgs", &SenderInstance::floatArgs);
    type.field("useDelay", &SenderInstance::useDelay);
    type.field("delay", &SenderInstance::delay);
}

void SenderInstance::SendEvent() {
    SendEvent(eventToSend.Name(),
              useArgs ? Arguments{stringArgs, boolArgs, intArgs, floatArgs} : Arguments());
}

void SenderInstance::SendEvent(std::string_view name, const Arguments& args) {
    if (name.empty()) {
        return;
    }
    // Holds copies, since a delayed send outlives this call: `name` may view text that is gone by
    // then, and a later change of `useArgs` must not alter a send that is already waiting.
    const auto send = [name = std::string(name), args, withArguments = useArgs] {
        if (withArguments) {
            PulsiraRadio::SendEvent(name, args);
        } else {
            PulsiraRadio::SendEvent(name);
        }
    };
    // A delay of 0 or below sends inside this call even with `useDelay`, whereas `DoIn` would run
    // it later.
    if (useDelay && delay > 0) {
        runningDelay = PulsiraSequencer::DoIn(delay, send);
    } else {
        send();
    }
}

void ListenerInstance::describe(engine::Type<ListenerInstance>& type) {
    type.field("eventToHear", &ListenerInstance::eventToHear);
    type.field("senderInstances", &ListenerInstance::senderInstances);
    type.field("eventToPerform", &ListenerInstance::eventToPerform);
    type.field("audioToPlay", &ListenerInstance::audioToPlay);
}

void ListenerInstance::InitializeEvent(const engine::Tracked& context) {
    // The callback keeps the address of this listener, so `listeners` must not reallocate between
    // this call and `Dispose`.
    eventToHear.Initialize([this] { RaiseEvent(); }, context);
}

void ListenerInstance::RaiseEvent() {
    eventToPerform.invoke();
    for (SenderInstance& sender : senderInstances) {
        sender.SendEvent();
    }
    audioToPlay.Play();
}

void RadioInstance::describe(engine::Type<RadioInstance>& type) {
    type.field("radioName", &RadioInstance::radioName);
    type.field("listeners", &RadioInstance::listeners);
    type.field("senders", &RadioInstance::senders);
    type.field("initializationMethod", &RadioInstance::initializationMethod);
    type.field("disposalMethod", &RadioInstance::disposalMethod);
}

void RadioInstance::Initialize(const engine::Tracked& context) {
    for (ListenerInstance& listener : listeners) {
        listener.InitializeEvent(context);
    }
}

void RadioInstance::Dispose() {
    // Ends only the hearing; a delayed send that a listener has already started is not cancelled.
    std::ranges::for_each(listeners, &ListenerInstance::Dispose);
}

void RadioInstance::initializeAt(InitializationMethod point, const engine::Tracked& context) {
    // With `OnEnable` this passes at each such report, not just the first.
    if (point == initializationMethod) {
        Initialize(context);
    }
}

void RadioInstance::disposeAt(DisposalMethod point) {
    if (point == disposalMethod) {
        Dispose();
    }
}

void RadioInstance::SendAllEvents() {
    for (SenderInstance& sender : senders) {
        sender.SendEvent();
    }
}

} // namespace Corvane::Pulsira::PulsiraRadioSystem
