#pragma once

#include "engine/base/Signal.h"
#include "engine/types/Value.h"

/// Events and values by exact name, through which code talks without holding references. Game code uses
/// `PLSR`.
namespace Corvane::Pulsira::PulsiraRadioSystem {

using Arguments = engine::ValueList;
using ValueProvider = std::function<engine::Value()>;
/// The component or object on whose behalf something is registered.
using Context = engine::Ref<const engine::Tracked>;
/// How a list of objects and components is published.
using ObjectList = std::vector<engine::Ref<engine::Tracked>>;

/// The value under which the UI manager publishes itself.
inline constexpr std::string_view managerValueName = "PulsiraSingleton";

/// The radio's subscriber lists. An exception from a subscriber ends the broadcast and reaches the sender.
struct Broadcasts {
    engine::Signal<std::string_view> SimpleEvent;
    engine::Signal<std::string_view, const Arguments&> ParameterEvent;
    engine::Signal<> BackButtonEvent;
    /// A menu name, and whether to show it.
    engine::Signal<std::string_view, bool> UIViewEvent;
    engine::Signal<> OnManagerTermination;
};

Broadcasts& broadcasts();

namespace PulsiraRadio {

void SendEvent(std::string_view name);
void SendEvent(std::string_view name, const Arguments& args);
void InvokeUIView(std::string_view menu, bool show);
/// What the back button does; nothing while buttons cannot be clicked.
void Clickback();

bool DoesResponderEventExist(std::string_view name);
/// Nothing when the name has no responder.
std::optional<engine::Value> ReceiveValue(std::string_view name);

/// `T()` when the name has no responder. Throws for a value of another type; read a component as a `Ref`.
template <class T>
T ReceiveVariable(std::string_view name) {
    const std::optional<engine::Value> value = ReceiveValue(name);
    return !value || (value->empty() && !std::is_arithmetic_v<T>) ? T() : value->as<T>();
}

/// The subscriptions of both kinds, or 0 when either kind has none.
int ListenerCount();

/// Whether a list is published under `name` whose first element has the very type of the first of `list`.
bool ExistingResponderListMatchCheck(std::string_view name, const ObjectList& list);
/// Appends to the list that is published under `name`.
void AdjustResponderList(std::string_view name, const ObjectList& packedComponents);

/// For the end of the UI manager: disposes every listener, and every responder but the manager's own.
void Terminate();

/// Plays the audio list of that name; an error when the UI manager has none.
void PlayAudio(std::string_view audioName);

} // namespace PulsiraRadio

/// A handle to one published value. Copies share it, and dropping them all withdraws nothing.
class Responder {
public:
    Responder() = default;
    /// Throws `std::logic_error` when the name is taken. The value is withdrawn when `context` is destroyed.
    Responder(std::string_view name, ValueProvider provider, Context context = {});

    /// Publishes the name again if it was withdrawn.
    void ChangeValue(ValueProvider provider) const;
    void SetContext(Context context) const;
    /// Withdraws the name, whoever published it last.
    void Dispose() const;

    std::string_view EventName() const;
    bool IsInitialized() const { return state && PulsiraRadio::DoesResponderEventExist(EventName()); }
    engine::Value ValueAssigned() const;

    struct State;

private:
    std::shared_ptr<State> state;
};

} // namespace Corvane::Pulsira::PulsiraRadioSystem
