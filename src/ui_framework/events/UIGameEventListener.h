#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/radio/RadioInstance.h"

/// Reacts to plain sends on the radio for as long as it exists, also while it is inactive.
class UIGameEventListener : public engine::Component {
public:
    static void describe(engine::Type<UIGameEventListener>& type) {
        type.field("listeners", &UIGameEventListener::listeners);
    }

private:
    using ListenerInstance = Corvane::Pulsira::PulsiraRadioSystem::ListenerInstance;

    void onCreate() override {
        for (ListenerInstance& listener : listeners) {
            listener.InitializeEvent(*this);
        }
    }

    void onDestroy() override { std::ranges::for_each(listeners, &ListenerInstance::Dispose); }

    std::vector<ListenerInstance> listeners;
};
