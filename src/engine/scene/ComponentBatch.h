#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Components gathered before any of them is called, since a callback may rearrange the tree.
///
/// Batches nest strictly, so they share one growing stack and cost no allocation.
class Object::Batch {
public:
    Batch() : first(stack().size()), last(first) {}
    ~Batch() { stack().resize(first); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void add(const Object& object) {
        for (const auto& component : object.components()) {
            stack().push_back(component.get());
        }
        last = stack().size();
    }

    /// Skips the components that have been destroyed meanwhile.
    template <class Visitor>
    void forEach(const Visitor& visitor) const {
        for (std::size_t index = first; index < last; ++index) {
            if (Component* component = stack()[index]; component->isAlive()) {
                visitor(*component);
            }
        }
    }

    /// All are created before any is enabled, so that `onEnable` can rely on its neighbours.
    void runDueCallbacks() const {
        forEach([](Component& component) { component.createIfDue(); });
        forEach([](Component& component) { component.refreshRunning(); });
    }

    /// Calls `method` on those whose objects are still active, and answers whether any had it.
    bool deliver(std::string_view method, const Value& argument) const {
        bool heard = false;
        forEach([&](Component& component) {
            if (component.object().isActive()) {
                heard |= component.call(method, argument);
            }
        });
        return heard;
    }

private:
    static std::vector<Component*>& stack() {
        static std::vector<Component*> shared;
        return shared;
    }

    std::size_t first;
    std::size_t last;
};

} // namespace engine
