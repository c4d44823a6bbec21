#pragma once

#include "ui_framework/radio/Listener.h"

namespace Corvane::Pulsira::PulsiraClasses {

/// A component's reference to an event, written in a template as the event's name.
// TODO: resolve the name through the UI manager's event definitions, wait for the manager before
// initializing, and offer sends with arguments.
class InlineEvent {
public:
    static InlineEvent parse(std::string_view name) {
        InlineEvent event;
        event.name = name;
        return event;
    }

    const std::string& Name() const { return name; }
    bool IsValid() const { return !name.empty(); }
    bool IsSameAs(std::string_view other) const { return Name() == other; }

    /// Hears plain sends while `context` lives. False, changing nothing, when invalid or initialized already.
    bool Initialize(engine::Action callback, PulsiraRadioSystem::Context context) {
        if (!IsValid() || listener.IsInitialized()) {
            return false;
        }
        listener = {name, std::move(callback), nullptr, false, context};
        return true;
    }

    void DeInitialize() { listener.Dispose(); }

    /// In a copied component it starts uninitialized.
    void redirect(const engine::CopyMap&) { listener = {}; }

private:
    std::string name;
    PulsiraRadioSystem::Listener listener;
};

} // namespace Corvane::Pulsira::PulsiraClasses
