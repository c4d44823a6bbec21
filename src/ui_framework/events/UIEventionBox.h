#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/Forward.h"
#include "ui_framework/radio/RadioInstance.h"

namespace Corvane::Pulsira {

/// Fires bundles of calls, sends and a sound, on demand or at points of its object's life.
class UIEventionBox : public engine::Component {
public:
    enum class EventTiming { OnCreate, OnFirstFrame, OnEnable, OnDisable, OnDestroy, Manual };

    /// One bundle.
    struct EventionEvent {
        static void describe(engine::Type<EventionEvent>& type);

        /// Performs it after the delay, never inside the call. Firing again restarts the wait.
        void DoEvents();

        std::string eventName;
        engine::Event kestrumEvent;
        PulsiraRadioSystem::RadioInstance radioInstance;
        PulsiraClasses::InlineAudioList audioEvent;
        EventTiming timing = EventTiming::Manual;
        /// Real seconds, unless `useTimeScale`.
        float delay = 0;
        bool useTimeScale = false;
        bool once = true;

        bool fired = false;
        engine::Tween awaitingTween;
    };

    static void describe(engine::Type<UIEventionBox>& type);

    /// Throws for an index outside the list.
    void FireEventManuallyAtIndex(int index) { eventionEvents.at(index).DoEvents(); }
    void FireEventManuallyAtName(std::string_view name);

private:
    using Radio = PulsiraRadioSystem::RadioInstance;

    void onCreate() override;
    void onFirstFrame() override {
        reach(Radio::InitializationMethod::OnFirstFrame, EventTiming::OnFirstFrame);
    }
    void onEnable() override { reach(Radio::InitializationMethod::OnEnable, EventTiming::OnEnable); }
    void onDisable() override { reach(Radio::DisposalMethod::OnDisable, EventTiming::OnDisable); }
    void onDestroy() override { reach(Radio::DisposalMethod::OnDestroy, EventTiming::OnDestroy); }

    void reach(Radio::InitializationMethod point, EventTiming timing);
    void reach(Radio::DisposalMethod point, EventTiming timing);
    void fireAll(EventTiming timing);

    std::vector<EventionEvent> eventionEvents;
};

} // namespace Corvane::Pulsira
