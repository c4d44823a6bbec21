/*
 * Connects a named listener to the radio's signals, which carry every event name, so each
 * subscription compares names itself. A Listener is a thin handle; the shared Subscription holds
 * the actions and the state. Subscribing stores callbacks that own the Subscription, which keeps
 * it working after all handles are gone. Disposal removes those callbacks, and happens on request,
 * after a one-shot delivery, when the manager terminates, or at the first send after the owner is
 * destroyed.
 */
#include "ui_framework/radio/Listener.h"

#include "engine/base/Log.h"
#include "ui_framework/runtime/RuntimeValues.h"

#include <utility>

namespace Corvane::Pulsira::PulsiraRadioSystem {

namespace Debugging = PulsiraClasses::RuntimeValues::Debugging;

/// Kept alive by its handles and, while it is live, by the radio.
class Listener::Subscription : public std::enable_shared_from_this<Subscription> {
public:
    void subscribe() {
        // Subscribing twice would register the callbacks again and overwrite the ids needed to
        // remove the first set.
        if (live) {
            return;
        }
        if (name.empty() || name == unassignedName) {
            engine::log::error("Cannot initialize event which contains an empty string");
            return;
        }
        Broadcasts& radio = broadcasts();
        // Requires that a shared_ptr already owns this object, so subscribe cannot be called from
        // a constructor of Subscription.
        const auto self = shared_from_this();
        if (plainAction) {
            plainId = radio.SimpleEvent.listen(std::bind_front(&Subscription::raise, self));
        }
        if (argumentsAction) {
            argumentsId =
                radio.ParameterEvent.listen(std::bind_front(&Subscription::raiseWithArguments, self));
        }
        terminationId = radio.OnManagerTermination.listen([self] { self->dispose(); });
        live = true;
        Debugging::LogEventCreation(name);
    }

    void dispose() {
        // Clearing the flag first makes disposal happen once per subscription, however many of its
        // triggers occur.
        if (!std::exchange(live, false)) {
            return;
        }
        Debugging::LogEventDisposal(name);
        Broadcasts& radio = broadcasts();
        radio.SimpleEvent.remove(plainId);
        radio.ParameterEvent.remove(argumentsId);
        radio.OnManagerTermination.remove(terminationId);
    }

    std::string name;
    engine::Action plainAction;
    ArgumentsAction argumentsAction;
    bool oneShot = false;
    /// Nothing for a listener that belongs to nobody.
    std::optional<Context> owner;
    bool live = false;
    Arguments latestArguments;

private:
    void raise(std::string_view sent) {
        if (accepts(sent)) {
            plainAction();
            finishDelivery({});
        }
    }

    void raiseWithArguments(std::string_view sent, const Arguments& args) {
        // Stored before the name is compared: a listener for "A" also records the arguments sent
        // with "B", though its action does not run. Inside the action, assignedArguments therefore
        // already matches `args`.
        latestArguments = args;
        if (accepts(sent)) {
            argumentsAction(args);
            finishDelivery(args);
        }
    }

    bool accepts(std::string_view sent) {
        // An owner that is set but null has been destroyed. This test comes before any action
        // runs, because the action may use the owner.
        if (owner && !*owner) {
            dispose();
            return false;
        }
        if (!live) {
            // It was disposed during this very send, which it hears all the same.
            engine::log::warning(
                "Event with event name {} has not been initialized. And therefore cannot be invoked.", name);
        }
        return sent == name;
    }

    void finishDelivery(const Arguments& args) {
        // The action has already run by now, so a one-shot listener still counts as initialized
        // inside its own action.
        if (oneShot) {
            dispose();
        }
        Debugging::LogEventReceive(name, args);
    }

    engine::ListenerId plainId{};
    engine::ListenerId argumentsId{};
    engine::ListenerId terminationId{};
};

// The action is copied into both slots, and the wrapper drops the arguments. Moving it into one
// slot could leave the other empty, as arguments are evaluated in no fixed order.
Listener::Listener(std::string_view name, engine::Action action, bool oneShot, Context context)
    : Listener(name, action, [action](const Arguments&) { action(); }, oneShot, context) {}

Listener::Listener(std::string_view name, ArgumentsAction action, bool oneShot, Context context)
    : Listener(name, nullptr, std::move(action), oneShot, context) {}

Listener::Listener(std::string_view name, engine::Action plainAction, ArgumentsAction argumentsAction,
                   bool oneShot, Context context)
    : subscription(std::make_shared<Subscription>()) {
    subscription->name = name;
    subscription->plainAction = std::move(plainAction);
    subscription->argumentsAction = std::move(argumentsAction);
    subscription->oneShot = oneShot;
    // A null context leaves `owner` unset; storing it would make the listener look orphaned and
    // dispose it at the first send.
    if (context) {
        subscription->owner = context;
    }
    // Must stay last, since subscribe reads the name and checks which actions are present.
    subscription->subscribe();
}

void Listener::InitializeEvent() const {
    if (subscription) {
        subscription->subscribe();
    }
}

void Listener::Dispose() const {
    if (subscription) {
        subscription->dispose();
    }
}

bool Listener::IsInitialized() const {
    return subscription && subscription->live;
}

// The view points into the subscription's name, so it is valid only while the subscription exists.
std::string_view Listener::eventName() const {
    return subscription ? std::string_view(subscription->name) : "";
}

Arguments Listener::assignedArguments() const {
    return subscription ? subscription->latestArguments : Arguments();
}

} // namespace Corvane::Pulsira::PulsiraRadioSystem
