#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class Component;

/// The calls by name that components have asked for with `callAfter`.
class DelayedCalls {
public:
    void add(Component& target, std::string_view method, float seconds);
    void cancel(const Component& target, std::string_view method);
    bool isPending(const Component& target, std::string_view method) const;

    void runDue();

private:
    struct Call {
        Ref<Component> target; ///< Null once the call has run or been cancelled.
        std::string_view method;
        double dueTime;
    };

    std::vector<Call> calls;
};

} // namespace engine
