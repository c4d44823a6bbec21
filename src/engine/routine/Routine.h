#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RunningRoutine;

/// What a routine waits for. Every wait lasts at least until the next frame, but for `endOfFrame` and for a
/// condition that holds already.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameSeconds, RealSeconds, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait nextFrame() {
    return {Wait::Kind::Frame};
}

/// After layout and the late callbacks, before drawing.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

inline Wait seconds(double gameSeconds) {
    return {Wait::Kind::GameSeconds, gameSeconds};
}

inline Wait realSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Tests `condition` at once and then once a frame.
inline Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A coroutine that a component runs across frames; see `Component::start`. It may `co_await` a `Wait` or
/// another routine. Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
        void await_suspend(Handle waiting);
        void await_resume() const {}
    };

    struct NestedAwaiter {
        Handle nested;
        bool await_ready() const { return false; }
        Handle await_suspend(Handle caller) const;
        void await_resume() const;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    Handle handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {std::move(wait)}; }
    NestedAwaiter await_transform(Routine&& nested) const { return {nested.handle}; }

    RunningRoutine* running = nullptr;
    Handle caller;
    std::exception_ptr failure;
};

/// Refers to a started routine. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool isRunning() const;
    explicit operator bool() const { return isRunning(); }

    /// The routine never resumes. One that stops itself still runs on to its next wait.
    void stop() const;

private:
    Ref<RunningRoutine> routine;
};

} // namespace engine
