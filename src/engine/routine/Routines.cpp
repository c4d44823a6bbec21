/*
 * Runs coroutines on behalf of components. Starting one runs it at once up to its first wait, and
 * later passes over the list resume those whose wait has ended. Stopping only marks a routine, by
 * its own flag or by the host's epoch, and `sweep` frees it afterwards.
 */
#include "engine/routine/Routines.h"

#include "engine/scene/Component.h"

namespace engine {

RunningRoutine::RunningRoutine(Component& host, Routine routine)
    : host(host), hostEpoch(host.routineEpoch), root(std::move(routine)), innermost(root.handle) {
    root.handle.promise().running = this;
}

bool RunningRoutine::isRunning() const {
    // `stopRoutines` raises the host's epoch, which ends all routines started before without a
    // search: one started at epoch 3 no longer runs once the host is at 4.
    return !stopped && host && host->routineEpoch == hostEpoch;
}

void RunningRoutine::suspend(Routine::Handle at, Wait newWait) {
    innermost = at;
    wait = std::move(newWait);
    wakeTime = (wait.kind == Wait::Kind::RealSeconds ? time::realNow() : time::now()) + wait.seconds;
    suspendedInFrame = time::frame();
}

void RunningRoutine::resumeIfDue(bool atEndOfFrame) {
    if (!isRunning() || atEndOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) {
        return;
    }
    // A condition that throws ends the routine, instead of throwing again in every frame.
    std::optional<bool> due;
    // `guarded` swallows the exception, and `due` then stays empty, which is how a failed
    // condition differs from one that is false.
    host->guarded([&] { due = isDue(); });
    if (!due) {
        // The condition may itself have stopped the routine, so `isRunning` is asked again.
        stop();
    } else if (*due && isRunning()) {
        resume();
    }
}

bool RunningRoutine::isDue() const {
    // A routine runs once per frame at most here, so a wait of zero seconds still lasts until the
    // next frame. An end-of-frame wait is exempt and can end in the frame it began.
    if (wait.kind != Wait::Kind::EndOfFrame && suspendedInFrame == time::frame()) {
        return false;
    }
    switch (wait.kind) {
    case Wait::Kind::GameSeconds:
        return time::hasReached(time::now(), wakeTime);
    case Wait::Kind::RealSeconds:
        return time::hasReached(time::realNow(), wakeTime);
    case Wait::Kind::Condition:
        return wait.condition();
    default:
        return true;
    }
}

void RunningRoutine::resume() {
    // Taken first, because the routine may destroy its host, and `host` would then read as null.
    Component& component = *host;
    innermost.resume();
    if (root.handle.done()) {
        stop();
        if (const std::exception_ptr failure = root.handle.promise().failure) {
            component.guarded([&failure] { std::rethrow_exception(failure); });
        }
    }
}

RoutineHandle Routines::start(Component& host, Routine routine) {
    // The reference points to the routine itself, not into `all`, so it stays good if the routine
    // starts others and `all` grows.
    RunningRoutine& running = *all.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
    running.resume();
    return RoutineHandle(running);
}

void Routines::resumeDue(bool atEndOfFrame) {
    // Routines started during the pass have already run to their first wait, so they are left out.
    const std::size_t count = all.size();
    for (std::size_t index = 0; index < count; ++index) {
        all[index]->resumeIfDue(atEndOfFrame);
    }
}

void Routines::sweep() {
    // In two passes, since the destructor of a routine's local may start another routine.
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (!all[index]->isRunning()) {
            // The slot is emptied before the routine is freed, since destructors that start
            // routines may move the slots.
            std::exchange(all[index], nullptr).reset();
        }
    }
    std::erase(all, nullptr);
}

} // namespace engine
