#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A callback without arguments or result.
using Action = std::function<void()>;

/// Names one listener of a `Signal`, so that it can be removed. Dropping it removes nothing.
enum class ListenerId : unsigned { None = 0 };

/// A list of run-time listeners. A listener may add or remove listeners, or emit again, while it is called.
template <class... Args>
class Signal {
public:
    ListenerId listen(std::function<void(Args...)> callback) {
        const auto id = static_cast<ListenerId>(++lastId);
        edit().push_back({id, std::move(callback)});
        return id;
    }

    void remove(ListenerId id) {
        std::erase_if(edit(), [id](const Listener& listener) { return listener.id == id; });
    }

    void clear() { listeners.reset(); }
    std::size_t size() const { return listeners ? listeners->size() : 0; }
    bool empty() const { return size() == 0; }

    /// Calls the listeners as they stood when the call began, in the order they were added.
    void emit(Args... args) const {
        if (const auto snapshot = listeners) {
            for (const Listener& listener : *snapshot) {
                listener.callback(args...);
            }
        }
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> callback;
    };

    // Copying on write makes the snapshot that `emit` takes free.
    std::vector<Listener>& edit() {
        if (listeners.use_count() != 1) {
            listeners =
                std::make_shared<std::vector<Listener>>(listeners ? *listeners : std::vector<Listener>());
        }
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
    unsigned lastId = 0;
};

} // namespace engine
