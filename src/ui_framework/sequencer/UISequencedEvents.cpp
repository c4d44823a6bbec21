/*
 * Walks the steps by one index: schedule sets two timers for a step, one to invoke its event and
 * one to call NextEvent, which moves the index on and schedules again until the list runs out.
 */
#include "ui_framework/sequencer/UISequencedEvents.h"

#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira {

void UISequencedEvents::Event::describe(engine::Type<Event>& type) {
    type.field("kestrumEvent", &Event::kestrumEvent);
    type.field("timeBeforeEvent", &Event::timeBeforeEvent);
    type.field("timeAfterEvent", &Event::timeAfterEvent);
}

void UISequencedEvents::describe(engine::Type<UISequencedEvents>& type) {
    type.field("events", &UISequencedEvents::events);
    type.method("BeginEvents", &UISequencedEvents::BeginEvents);
    type.method("NextEvent", &UISequencedEvents::NextEvent);
}

void UISequencedEvents::BeginEvents() {
    if (events.empty()) {
        return;
    }
    currentEventIndex = 0;
    schedule(events.front());
}

void UISequencedEvents::NextEvent() {
    ++currentEventIndex;
    // The index is public, so the lower bound is checked as well as the end.
    if (currentEventIndex < 0 || currentEventIndex >= std::ssize(events)) {
        return;
    }
    schedule(events[currentEventIndex]);
}

void UISequencedEvents::schedule(const Event& step) {
    // The callback refers to the step inside the list, so the list must stay unchanged while a
    // step waits.
    PulsiraSequencer::DoIn(step.timeBeforeEvent, whileAlive([&step] { step.DoEvents(); }));
    // Both timers count from now: waits of 1 and 2 invoke the event at 1 second and move on at 3.
    PulsiraSequencer::DoIn(step.timeBeforeEvent + step.timeAfterEvent,
                           whileAlive(&UISequencedEvents::NextEvent));
}

} // namespace Corvane::Pulsira
