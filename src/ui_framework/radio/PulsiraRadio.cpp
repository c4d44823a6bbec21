/*
 * Carries events and values between pieces of code that know only names. Events go out through
 * shared signals, with separate ones for sends with and without arguments, and nothing is kept for
 * later subscribers. Values live in a registry that maps each name to a provider, which runs anew
 * at each read. An entry whose owner was destroyed may linger in the registry but is treated as
 * absent, so its name can be registered again.
 */
#include "ui_framework/radio/PulsiraRadio.h"

#include "engine/base/Log.h"
#include "engine/base/Services.h"
#include "ui_framework/manager/UIManager.h"
#include "ui_framework/runtime/RuntimeValues.h"
#include "ui_framework/views/UIView.h"

#include <stdexcept>

namespace Corvane::Pulsira::PulsiraRadioSystem {

namespace RuntimeValues = PulsiraClasses::RuntimeValues;
namespace Debugging = RuntimeValues::Debugging;

struct Responder::State {
    std::string name;
    ValueProvider provider;
    /// Nothing for a value that belongs to nobody.
    std::optional<Context> owner;
};

namespace {

using Registration = std::shared_ptr<Responder::State>;

struct Registry {
    std::map<std::string, Registration, std::less<>> responders;
};

auto& responders() {
    return engine::service<Registry>().responders;
}

// Returns a shared pointer, not a reference, so the state outlives a provider that withdraws its
// own name while it runs.
Registration findResponder(std::string_view name) {
    const auto found = responders().find(name);
    if (found == responders().end()) {
        return nullptr;
    }
    const std::optional<Context>& owner = found->second->owner;
    return owner && !*owner ? nullptr : found->second;
}

} // namespace

Broadcasts& broadcasts() {
    return engine::service<Broadcasts>();
}

void PulsiraRadio::SendEvent(std::string_view name) {
    // Empty names are dropped without a log entry.
    if (!name.empty()) {
        Debugging::LogEventSend(name);
        broadcasts().SimpleEvent.emit(name);
    }
}

void PulsiraRadio::SendEvent(std::string_view name, const Arguments& args) {
    if (!name.empty()) {
        Debugging::LogEventSend(name, args);
        broadcasts().ParameterEvent.emit(name, args);
    }
}

void PulsiraRadio::InvokeUIView(std::string_view menu, bool show) {
    if (!menu.empty()) {
        broadcasts().UIViewEvent.emit(menu, show);
    }
}

void PulsiraRadio::Clickback() {
    if (!RuntimeValues::UIConfig::ButtonsCanBeClicked()) {
        return;
    }
    // The cooldown starts before subscribers run, so one that goes back again is checked against
    // it.
    RuntimeValues::UIConfig::CoolDownButtons();
    broadcasts().BackButtonEvent.emit();
    // Read only after the broadcast, so a subscriber that changes the focused view also changes
    // which view is hidden. If a subscriber throws, none is.
    if (UIView* view = RuntimeValues::TrackedValues::CurrentFocusedView()) {
        view->HideByBackward();
    }
}

void PulsiraRadio::PlayAudio(std::string_view audioName) {
    const UIManager* manager = UIManager::MainUIManager();
    if (const UIAudioAsset* asset = manager ? manager->audioAssetWithListNamed(audioName) : nullptr) {
        // The dereference relies on the asset having been chosen for holding a list of this very
        // name.
        asset->GetAudioDefinitionWithName(audioName)->Play();
    } else {
        engine::log::error("Audio list with name {} not found!", audioName);
    }
}

bool PulsiraRadio::DoesResponderEventExist(std::string_view name) {
    return findResponder(name) != nullptr;
}

std::optional<engine::Value> PulsiraRadio::ReceiveValue(std::string_view name) {
    if (const Registration responder = findResponder(name)) {
        Debugging::LogResponderRead(name);
        // A provider that returns an empty Value still counts as found, which differs from
        // nullopt.
        return std::optional<engine::Value>(std::in_place, responder->provider());
    }
    if (const auto& config = RuntimeValues::configAsset(); config && config->logPulsiraErrors) {
        engine::log::error("No responder was found that listens to the event: {}", name);
    }
    return std::nullopt;
}

int PulsiraRadio::ListenerCount() {
    const std::size_t plain = broadcasts().SimpleEvent.size();
    const std::size_t withArguments = broadcasts().ParameterEvent.size();
    // With 3 plain and 2 argument subscriptions the result is 5; with 3 and 0 it is 0. A single
    // Listener made from a plain action subscribes to both signals and counts as 2.
    return plain == 0 || withArguments == 0 ? 0 : static_cast<int>(plain + withArguments);
}

bool PulsiraRadio::ExistingResponderListMatchCheck(std::string_view name, const ObjectList& list) {
    if (!DoesResponderEventExist(name)) {
        return false;
    }
    // Both lists need a first element once the name exists, because at(0) throws std::out_of_range
    // on an empty one.
    const engine::Tracked* published = ReceiveVariable<ObjectList>(name).at(0);
    const engine::Tracked* offered = list.at(0);
    // typeid throws for a dereferenced null pointer, hence the two checks before it.
    return published && offered && typeid(*published) == typeid(*offered);
}

void PulsiraRadio::AdjustResponderList(std::string_view name, const ObjectList& packedComponents) {
    auto list = ReceiveVariable<ObjectList>(name);
    list.insert(list.end(), packedComponents.begin(), packedComponents.end());
    // Publishes a fixed snapshot: [a, b] with [c] appended becomes [a, b, c], and the earlier
    // provider is no longer asked. The new entry has no owner, so it does not end with the earlier
    // one's. An unpublished name starts from an empty list.
    responders()[std::string(name)] = std::make_shared<Responder::State>(
        Responder::State{std::string(name), [list] { return list; }, std::nullopt});
}

void PulsiraRadio::Terminate() {
    // Each live Listener subscription disposes itself on this signal. Callbacks attached directly
    // to other signals, such as those of the back button adapters, stay.
    broadcasts().OnManagerTermination.emit();
    std::erase_if(responders(), [](const auto& entry) {
        if (entry.first == managerValueName) {
            return false;
        }
        Debugging::LogResponderDisposal(entry.first);
        return true;
    });
}

Responder::Responder(std::string_view name, ValueProvider provider, Context context)
    : state(std::make_shared<State>(State{std::string(name), std::move(provider), std::nullopt})) {
    // The state must exist by now because IsInitialized reads the name from it. Throwing before
    // the registry is touched leaves the present holder in place.
    if (IsInitialized()) {
        throw std::logic_error(fmt::format("A responder for the event '{}' is already registered.", name));
    }
    SetContext(context);
    responders()[state->name] = state;
    Debugging::LogResponderCreation(name);
}

void Responder::ChangeValue(ValueProvider provider) const {
    if (state) {
        state->provider = std::move(provider);
        // Registers the state again, replacing any other entry under the name. Copies of this
        // handle share the new provider.
        responders()[state->name] = state;
    }
}

void Responder::SetContext(Context context) const {
    // A null context is ignored, so an owner can be set or replaced here but not cleared.
    if (state && context) {
        state->owner = context;
    }
}

void Responder::Dispose() const {
    if (state) {
        // The state itself survives, so ChangeValue can publish it again.
        responders().erase(state->name);
        Debugging::LogResponderDisposal(state->name);
    }
}

std::string_view Responder::EventName() const {
    return state ? std::string_view(state->name) : "";
}

engine::Value Responder::ValueAssigned() const {
    // Reads the handle's own state instead of the registry, so it still answers after Dispose, but
    // gives an empty Value once the owner is destroyed.
    return state && (!state->owner || *state->owner) ? state->provider() : engine::Value();
}

} // namespace Corvane::Pulsira::PulsiraRadioSystem
