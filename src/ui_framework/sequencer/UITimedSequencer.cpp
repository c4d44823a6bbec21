/*
 * Gives each entry of a list its own timer. onCreate hands the entries their owner, onEnable
 * subscribes their start and cancel events, and StartSequence begins one by index; either way
 * Begin waits and fire then runs the senders before the entry's own event. The owner has to be set
 * first, because an entry needs it both to subscribe and to bind its timer.
 */
#include "ui_framework/sequencer/UITimedSequencer.h"

#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira {

void UITimedSequencer::SequencedEvent::describe(engine::Type<SequencedEvent>& type) {
    type.field("label", &SequencedEvent::label);
    type.field("waitBeforeFire", &SequencedEvent::waitBeforeFire);
    type.field("DirectEventName", &SequencedEvent::DirectEventName);
    type.field("DirectEventCancelName", &SequencedEvent::DirectEventCancelName);
    type.field("eventSenders", &SequencedEvent::eventSenders);
    type.field("kestrumEvent", &SequencedEvent::kestrumEvent);
}

void UITimedSequencer::SequencedEvent::Begin() {
    // The callback holds the entry's address, so the list must not be resized while a firing
    // waits.
    runningTween = PulsiraSequencer::DoIn(waitBeforeFire, [this] { fire(); }, 0, true);
    // An entry without an owner still fires, but its timer is bound to no component.
    if (context) {
        runningTween.ownedBy(*context);
    }
}

void UITimedSequencer::SequencedEvent::fire() {
    eventSenders.SendAll();
    DoKestrumEvent();
}

void UITimedSequencer::SequencedEvent::SubscribeEvent() {
    DirectEventName.Initialize([this] { CallFromEvent(); }, context);
    DirectEventCancelName.Initialize([this] { CancelFromEvent(); }, context);
}

void UITimedSequencer::SequencedEvent::Destroy() {
    DirectEventName.DeInitialize();
    DirectEventCancelName.DeInitialize();
}

void UITimedSequencer::describe(engine::Type<UITimedSequencer>& type) {
    type.field("sequencedEvents", &UITimedSequencer::sequencedEvents);
    type.method("StartSequence", &UITimedSequencer::StartSequence);
}

void UITimedSequencer::StartSequence(int index) {
    if (index >= 0 && index < std::ssize(sequencedEvents)) {
        sequencedEvents[index].Begin();
    }
}

void UITimedSequencer::onCreate() {
    for (SequencedEvent& entry : sequencedEvents) {
        entry.SetContext(*this);
    }
}

// Disabling leaves the events heard, and a second subscription changes nothing.
void UITimedSequencer::onEnable() {
    std::ranges::for_each(sequencedEvents, &SequencedEvent::SubscribeEvent);
}

void UITimedSequencer::onDestroy() {
    // The subscriptions point at the entries, so they have to go before the list does.
    std::ranges::for_each(sequencedEvents, &SequencedEvent::Destroy);
}

} // namespace Corvane::Pulsira
