#pragma once

#include "ui_framework/radio/Listener.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"
#include "ui_framework/sequencer/PulsiraToolbox.h"

#include <stdexcept>

/// The radio and the sequencer under one short name, for game code.
///
///     PLSR::Listener(*this, "ChestOpened", &Chest::sparkle);
///     PLSR::DoIn(0.5f, [this] { close(); }).ownedBy(*this);
namespace Corvane::Pulsira::PLSR {

using PulsiraRadioSystem::Arguments;

inline void Send(std::string_view name) {
    PulsiraRadioSystem::PulsiraRadio::SendEvent(name);
}

inline void Send(std::string_view name, const Arguments& args) {
    PulsiraRadioSystem::PulsiraRadio::SendEvent(name, args);
}

/// `action` takes nothing, or `const Arguments&` to hear only sends with arguments. One that captures `this`
/// needs it as `context`.
template <class Action>
PulsiraRadioSystem::Listener Listener(std::string_view name, Action action, bool oneShot = false,
                                      PulsiraRadioSystem::Context context = {}) {
    return {name, std::move(action), oneShot, context};
}

/// Listens with a method of `owner`, for as long as that lives.
template <std::derived_from<engine::Tracked> Self, class Method>
PulsiraRadioSystem::Listener Listener(Self& owner, std::string_view name, Method method,
                                      bool oneShot = false) {
    return Listener(name, std::bind_front(method, &owner), oneShot, owner);
}

/// Throws when the name is taken. A provider that captures `this` needs it as `context`.
inline PulsiraRadioSystem::Responder Responder(std::string_view name,
                                               PulsiraRadioSystem::ValueProvider provider,
                                               PulsiraRadioSystem::Context context = {}) {
    return {name, std::move(provider), context};
}

/// `T()` when the name has no responder. Throws for a value of another type; read a component as a `Ref`.
template <class T>
T GetValue(std::string_view name) {
    return PulsiraRadioSystem::PulsiraRadio::ReceiveVariable<T>(name);
}

/// The `T`s in a published list of objects and components. Throws when the name has no responder.
template <class T>
std::vector<engine::Ref<T>> GetValues(std::string_view name) {
    const std::optional<engine::Value> list = PulsiraRadioSystem::PulsiraRadio::ReceiveValue(name);
    if (!list) {
        throw std::invalid_argument("there is no list named " + std::string(name));
    }
    std::vector<engine::Ref<T>> matches;
    for (engine::Tracked* element : list->as<PulsiraRadioSystem::ObjectList>()) {
        if (T* match = dynamic_cast<T*>(element)) {
            matches.emplace_back(match);
        }
    }
    return matches;
}

inline bool ValueExists(std::string_view name) {
    return PulsiraRadioSystem::PulsiraRadio::DoesResponderEventExist(name);
}

inline void UIViewControl(std::string_view menu, bool show) {
    PulsiraRadioSystem::PulsiraRadio::InvokeUIView(menu, show);
}

using PulsiraRadioSystem::PulsiraRadio::Clickback;

using namespace PulsiraSequencer;
using namespace PulsiraToolbox;

inline engine::Tween DoLoop(float duration, float frequency, engine::Action action) {
    return DoEveryIntervalFor(duration, frequency, std::move(action));
}

} // namespace Corvane::Pulsira::PLSR

namespace PLSR = Corvane::Pulsira::PLSR;
namespace PulsiraRadioSystem = Corvane::Pulsira::PulsiraRadioSystem;
