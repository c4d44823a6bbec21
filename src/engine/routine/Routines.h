#pragma once

#include "engine/routine/Routine.h"

#include <memory>

namespace engine {

class Component;

/// A started routine, with its host and what it waits for.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Component& host, Routine routine);

    bool isRunning() const;
    void stop() { stopped = true; }

    void suspend(Routine::Handle at, Wait newWait);
    /// Runs on to the next wait if the present one is over.
    void resumeIfDue(bool atEndOfFrame);
    void resume();

private:
    bool isDue() const;

    Ref<Component> host;
    unsigned hostEpoch;
    Routine root;
    /// The innermost routine, where the whole is suspended.
    Routine::Handle innermost;
    Wait wait;
    double wakeTime = 0;
    std::int64_t suspendedInFrame = 0;
    bool stopped = false;
};

/// Resumes the routines of all components, in the order they were started.
class Routines {
public:
    RoutineHandle start(Component& host, Routine routine);

    void resumeForFrame() { resumeDue(false); }
    void resumeForEndOfFrame() { resumeDue(true); }

    /// Frees the routines that have ended. Not while one runs, which is what lets a routine stop itself.
    void sweep();

private:
    void resumeDue(bool atEndOfFrame);

    std::vector<std::unique_ptr<RunningRoutine>> all;
};

} // namespace engine
