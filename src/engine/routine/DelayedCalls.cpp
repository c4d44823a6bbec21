/*
 * Keeps calls by name until their time comes. Finished and cancelled calls only lose their target,
 * and `runDue` sweeps them out at its end, so a running call may add or cancel others.
 */
#include "engine/routine/DelayedCalls.h"

#include "engine/scene/Component.h"

namespace engine {

void DelayedCalls::add(Component& target, std::string_view method, float seconds) {
    if (const TypeInfo::Method* described = target.type().findMethod(method, false)) {
        // Stores the description's name, as the caller's text may be gone by the time the call is
        // due.
        calls.push_back({target, described->name, time::now() + seconds});
    } else {
        log::error("{} describes no method {} to call later", target.type().name(), method);
    }
}

void DelayedCalls::cancel(const Component& target, std::string_view method) {
    for (Call& call : calls) {
        if (call.target == &target && (method.empty() || call.method == method)) {
            call.target = nullptr;
        }
    }
}

bool DelayedCalls::isPending(const Component& target, std::string_view method) const {
    return std::ranges::any_of(
        calls, [&](const Call& call) { return call.target == &target && call.method == method; });
}

void DelayedCalls::runDue() {
    // Calls added meanwhile wait for the next run. Indices stay valid when such an addition moves
    // the list, where iterators would not.
    const std::size_t count = calls.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (calls[index].target && time::hasReached(time::now(), calls[index].dueTime)) {
            // Cleared before the call, so the method no longer counts as pending and may ask for
            // itself again.
            Component* target = std::exchange(calls[index].target, nullptr);
            target->call(calls[index].method);
        }
    }
    std::erase_if(calls, [](const Call& call) { return !call.target; });
}

} // namespace engine
