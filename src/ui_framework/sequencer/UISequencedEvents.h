#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Event.h"

namespace Corvane::Pulsira {

/// Runs its steps one after another, each with a wait before and a wait after it, in real seconds.
///
/// A run cannot be stopped, and a second run started during the first moves the same index, so that the two
/// skip each other's steps.
class UISequencedEvents : public engine::Component {
public:
    struct Event {
        static void describe(engine::Type<Event>& type);

        float TimeBeforeEvent() const { return timeBeforeEvent; }
        float TimeAfterEvent() const { return timeAfterEvent; }
        void DoEvents() const { kestrumEvent.invoke(); }

        engine::Event kestrumEvent;
        float timeBeforeEvent = 0;
        float timeAfterEvent = 0;
    };

    static void describe(engine::Type<UISequencedEvents>& type);

    void BeginEvents();
    void NextEvent();

    int currentEventIndex = 0;

private:
    void schedule(const Event& step);

    std::vector<Event> events;
};

} // namespace Corvane::Pulsira
