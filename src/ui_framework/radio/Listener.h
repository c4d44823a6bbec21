#pragma once

#include "ui_framework/radio/PulsiraRadio.h"

namespace Corvane::Pulsira::PulsiraRadioSystem {

/// The name of an event that has not been chosen.
inline constexpr std::string_view unassignedName = "UNASSIGNED";

/// A handle to one subscription. Copies share it, and dropping them all disposes nothing.
///
/// A listener with a `context` is never called after that is destroyed, so its action may use it freely.
class Listener {
public:
    using ArgumentsAction = std::function<void(const Arguments&)>;

    Listener() = default;
    /// Hears sends with and without arguments.
    Listener(std::string_view name, engine::Action action, bool oneShot = false, Context context = {});
    /// Hears only sends with arguments.
    Listener(std::string_view name, ArgumentsAction action, bool oneShot = false, Context context = {});
    /// Hears each kind of send for which it has an action.
    Listener(std::string_view name, engine::Action plainAction, ArgumentsAction argumentsAction, bool oneShot,
             Context context);

    /// Makes a disposed listener hear again.
    void InitializeEvent() const;
    void Dispose() const;

    bool IsInitialized() const;
    std::string_view eventName() const;
    /// The arguments of the latest send of any name. Inside the action, they are those of its own event.
    Arguments assignedArguments() const;

private:
    class Subscription;

    std::shared_ptr<Subscription> subscription;
};

} // namespace Corvane::Pulsira::PulsiraRadioSystem
