#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Event.h"
#include "ui_framework/radio/Senders.h"

namespace Corvane::Pulsira {

/// Delayed firings that wait apart from one another: each is started by its event or by its index, in real
/// seconds, and called off by another event. Only plain sends start or cancel them.
class UITimedSequencer : public engine::Component {
public:
    struct SequencedEvent {
        static void describe(engine::Type<SequencedEvent>& type);

        /// Fires after the wait. Beginning again while a firing waits adds a second, and only the newer can
        /// be cancelled.
        void Begin();
        void Cancel() const { runningTween.kill(); }
        void CallFromEvent() { Begin(); }
        void CancelFromEvent() const { Cancel(); }
        void SubscribeEvent();
        void Destroy();
        void SetContext(const engine::Component& owner) { context = owner; }
        void DoKestrumEvent() const { kestrumEvent.invoke(); }

        std::string label;
        float waitBeforeFire = 0;
        engine::Tween runningTween;
        engine::Ref<const engine::Component> context;
        PulsiraClasses::InlineEvent DirectEventName, DirectEventCancelName;
        PulsiraRadioSystem::Senders eventSenders;
        engine::Event kestrumEvent;

    private:
        void fire();
    };

    static void describe(engine::Type<UITimedSequencer>& type);

    /// An index outside the list does nothing.
    void StartSequence(int index);

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

    std::vector<SequencedEvent> sequencedEvents;
};

} // namespace Corvane::Pulsira
