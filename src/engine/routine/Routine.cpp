/*
 * Passes control between a routine, the routines it awaits and the `RunningRoutine` that drives
 * them all.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/Routines.h"

namespace engine {

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void Routine::WaitAwaiter::await_suspend(Handle waiting) {
    waiting.promise().running->suspend(waiting, std::move(wait));
}

Routine::Handle Routine::NestedAwaiter::await_suspend(Handle caller) const {
    // Sharing `running` lets a wait deep inside suspend the whole chain. Returning the handle
    // starts the nested routine without growing the stack.
    nested.promise().running = caller.promise().running;
    nested.promise().caller = caller;
    return nested;
}

void Routine::NestedAwaiter::await_resume() const {
    // An exception in the nested routine surfaces at the caller's `co_await`.
    if (nested.promise().failure) {
        std::rethrow_exception(nested.promise().failure);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, and after a stop the caller must not go on.
    if (promise.caller && promise.running->isRunning()) {
        return promise.caller;
    }
    return std::noop_coroutine();
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine(routine) {}

bool RoutineHandle::isRunning() const {
    return routine && routine->isRunning();
}

void RoutineHandle::stop() const {
    if (routine) {
        routine->stop();
    }
}

} // namespace engine
