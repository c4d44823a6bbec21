#pragma once

#include "engine/base/Signal.h"
#include "engine/types/FieldSource.h"
#include "engine/types/Value.h"

namespace engine {

/// An event that a template binds to methods, and that code can listen to as well.
///
/// A template lists the calls between semicolons: `onClick="Shop.close; Badge.setActive(false)"`. A call
/// without a target goes to the nearest object, from the event's own upwards, that has the method. A method
/// that takes an argument and is given none receives the event's payload. "off " before a call switches it
/// off.
class Event {
public:
    struct Call {
        Ref<Tracked> target; ///< A component or an object.
        std::string method;
        Value argument;
        bool enabled = true;
    };

    /// Runs the bound calls in order, then the listeners.
    void invoke(const Value& payload = {}) const;

    ListenerId listen(Action listener);
    ListenerId listen(std::function<void(const Value&)> listener) {
        return listeners.listen(std::move(listener));
    }
    void removeListener(ListenerId id) { listeners.remove(id); }
    void removeListeners() { listeners.clear(); }

    const std::vector<Call>& calls() const { return boundCalls; }
    std::vector<Call>& calls() { return boundCalls; }
    bool empty() const { return boundCalls.empty() && listeners.empty(); }

    void read(const FieldSource& source);
    /// A copy calls the copies of its targets, and starts without listeners.
    void redirect(const CopyMap& copies);

private:
    std::vector<Call> boundCalls;
    Signal<const Value&> listeners;
};

} // namespace engine
