#pragma once

#include "ui_framework/definitions/PulsiraDefinitions.h"
#include "ui_framework/radio/Listener.h"

namespace Corvane::Pulsira::PulsiraClasses {

/// A component's reference to an event, written as its id. An id that no catalogue holds is itself the name.
class InlineEvent {
public:
    static InlineEvent parse(std::string_view id);

    const std::string& Name() const { return eventDefinition.Name(); }
    bool IsValid() const { return eventDefinition.IsValid(); }
    bool IsSameAs(std::string_view other) const { return Name() == other; }
    /// The event has an id that no catalogue of the main UI manager holds, or there is no such manager.
    bool EventOrManagerMissing() const;

    /// Hears plain sends while `context`, which holds this, lives. Without a UI manager it waits for one,
    /// even through `DeInitialize`. False, changing nothing, when invalid or initialized already.
    bool Initialize(engine::Action callback, PulsiraRadioSystem::Context context);
    /// The same for sends with arguments, which it goes on hearing after the UI manager has ended.
    bool Initialize(PulsiraRadioSystem::Listener::ArgumentsAction callback, const engine::Tracked& context);
    void DeInitialize();

    /// In a copied component it starts uninitialized.
    void redirect(const engine::CopyMap&);

private:
    bool subscribeOnceManaged(engine::Action subscribe, PulsiraRadioSystem::Context context);

    PulsiraDefinitions::EventDefinition eventDefinition;
    PulsiraRadioSystem::Listener plainListener;
    std::optional<engine::ListenerId> argumentsListener;
};

} // namespace Corvane::Pulsira::PulsiraClasses
