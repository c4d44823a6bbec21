#include "ui_framework/events/UIEventionBox.h"

#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira {

void UIEventionBox::EventionEvent::describe(engine::Type<EventionEvent>& type) {
    type.field("eventName", &EventionEvent::eventName);
    type.field("kestrumEvent", &EventionEvent::kestrumEvent);
    type.field("radioInstance", &EventionEvent::radioInstance);
    type.field("audioEvent", &EventionEvent::audioEvent);
    type.field("timing", &EventionEvent::timing);
    type.field("delay", &EventionEvent::delay);
    type.field("useTimeScale", &EventionEvent::useTimeScale);
    type.field("once", &EventionEvent::once);
}

void UIEventionBox::EventionEvent::DoEvents() {
    if (once && fired) {
        return;
    }
    fired = true;
    awaitingTween.kill();
    // A copy, since the box may be gone by the time this is performed.
    const auto perform = [bundle = std::make_shared<EventionEvent>(*this)] {
        bundle->kestrumEvent.invoke();
        bundle->radioInstance.SendAllEvents();
        bundle->audioEvent.Play();
    };
    awaitingTween =
        PulsiraSequencer::DoIn(timing == EventTiming::OnDestroy ? 0 : delay, perform, 0, !useTimeScale);
}

void UIEventionBox::describe(engine::Type<UIEventionBox>& type) {
    type.field("eventionEvents", &UIEventionBox::eventionEvents);
    type.method("FireEventManuallyAtIndex", &UIEventionBox::FireEventManuallyAtIndex);
    type.method("FireEventManuallyAtName", &UIEventionBox::FireEventManuallyAtName);
}

void UIEventionBox::FireEventManuallyAtName(std::string_view name) {
    for (EventionEvent& entry : eventionEvents) {
        if (entry.eventName == name) {
            entry.DoEvents();
        }
    }
}

void UIEventionBox::onCreate() {
    // The copy of a live box starts afresh.
    for (EventionEvent& entry : eventionEvents) {
        entry.fired = false;
        entry.awaitingTween = {};
    }
    reach(Radio::InitializationMethod::OnCreate, EventTiming::OnCreate);
}

void UIEventionBox::reach(Radio::InitializationMethod point, EventTiming timing) {
    for (EventionEvent& entry : eventionEvents) {
        entry.radioInstance.initializeAt(point, *this);
    }
    fireAll(timing);
}

void UIEventionBox::reach(Radio::DisposalMethod point, EventTiming timing) {
    for (EventionEvent& entry : eventionEvents) {
        entry.radioInstance.disposeAt(point);
    }
    fireAll(timing);
}

void UIEventionBox::fireAll(EventTiming timing) {
    for (EventionEvent& entry : eventionEvents) {
        if (entry.timing == timing) {
            entry.DoEvents();
        }
    }
}

} // namespace Corvane::Pulsira
