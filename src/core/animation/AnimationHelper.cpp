/*
 * Runs small timed jobs as engine routines. The `lerpMe` overloads lead to one that chooses the
 * host and starts `lerp`, which feeds curve values to a callback; the `play` functions wait
 * through `completeAfter`. Apart from these, a locked queue carries actions from other threads to
 * `onFrame`. The curves are fields reached through `curveFields`, whose order must match
 * `AnimationCurveType`.
 */
#include "core/animation/AnimationHelper.h"

#include <deque>
#include <mutex>

using engine::Action;
using engine::Routine;
using engine::RoutineHandle;

namespace {

// Spreads a burst over several frames: 25 waiting actions run as 10, 10 and 5.
constexpr int mainThreadActionsPerFrame = 10;
constexpr float shortestDelay = 0.001f;

/// In the order of `AnimationCurveType`.
constexpr std::array curveFields{
    &AnimationHelper::linear,
    &AnimationHelper::easeInEaseOut,
    &AnimationHelper::easeIn,
    &AnimationHelper::easeOut,
    &AnimationHelper::ring,
    &AnimationHelper::bounce,
    &AnimationHelper::overshoot,
    &AnimationHelper::UIPanelMoveIn,
    &AnimationHelper::UIScalePop,
    &AnimationHelper::UIScalePopIn,
    &AnimationHelper::UIScalePopInSmall,
    &AnimationHelper::UIScalePopOut,
    &AnimationHelper::UIScalePopDown,
    &AnimationHelper::mechanicalEaseInEaseOut,
    &AnimationHelper::mechanicalEaseIn,
    &AnimationHelper::mechanicalEaseOut,
};

// The lock is held only while the deque changes. Actions run after `take` has returned, so one may
// queue another without blocking itself.
class MainThreadQueue {
public:
    void add(Action action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
    }

    std::optional<Action> take() {
        const std::scoped_lock lock(mutex);
        if (actions.empty()) {
            return std::nullopt;
        }
        Action first = std::move(actions.front());
        actions.pop_front();
        return first;
    }

private:
    std::mutex mutex;
    std::deque<Action> actions;
};

// Takes its arguments by value because the routine goes on after the caller has returned; a
// reference to the caller's curve could dangle after the first wait.
Routine lerp(float time, engine::Curve shape, AnimationHelper::Progress lerpAction, Action completion) {
    // Avoids a division by zero and goes straight to the curve's end value, with no frame between
    // it and the completion.
    if (time <= 0) {
        lerpAction(shape(1));
    } else {
        const double start = engine::time::now();
        // The test looks at the progress just reported, so the last value usually lies above 1.
        // With a `time` of 0.5, frames at 0.48 and 0.52 seconds give 0.96 and then 1.04, and the
        // curve must cope with that.
        for (float progress = 0; progress <= 1;) {
            progress = static_cast<float>((engine::time::now() - start) / time);
            lerpAction(shape(progress));
            co_await engine::nextFrame();
        }
    }
    if (completion) {
        completion();
    }
}

// With `times` at 0 it completes without waiting. Unlike `lerp`, it calls `completion` untested,
// so callers must pass one.
Routine completeAfter(engine::Wait wait, int times, Action completion) {
    for (int waited = 0; waited < times; ++waited) {
        co_await wait;
    }
    completion();
}

// For a null or inactive host the routine is dropped, its completion never runs and the handle is
// empty. A disabled component on an active object still passes this test, unlike in `lerpMe`.
RoutineHandle startIfActive(AnimationHelper::Host host, Routine routine) {
    return host && host->object().isActive() ? host->start(std::move(routine)) : RoutineHandle();
}

} // namespace

void AnimationHelper::describe(engine::Type<AnimationHelper>& type) {
    for (std::size_t index = 0; index < curveFields.size(); ++index) {
        // The enumerator's name becomes the field's name, so renaming one renames the field. Index
        // 4, for example, ties "ring" to `ring`.
        type.field(engine::enumName(static_cast<AnimationCurveType>(index)), curveFields[index]);
    }
}

const engine::Curve& AnimationHelper::curveWithType(AnimationCurveType type) const {
    // A negative value turns into a huge one here, so the single comparison below catches both
    // ends.
    const auto index = static_cast<std::size_t>(type);
    return index < curveFields.size() ? this->*curveFields[index] : easeInEaseOut;
}

RoutineHandle AnimationHelper::lerpMe(Host script, float time, const engine::Curve& shape,
                                      Progress lerpAction, Action completion) {
    if (script && script->isActiveAndEnabled()) {
        return script->start(lerp(time, shape, std::move(lerpAction), std::move(completion)));
    }
    if (script) {
        // The helper outlives the script that it stands in for.
        lerpAction = script->whileAlive(std::move(lerpAction));
        // An empty completion stays empty, so that `lerp` can still see that there is none.
        completion = completion ? script->whileAlive(std::move(completion)) : Action();
    }
    // With a null script the callbacks are not wrapped, so whatever they capture must outlive the
    // run.
    return instance()->start(lerp(time, shape, std::move(lerpAction), std::move(completion)));
}

RoutineHandle AnimationHelper::lerpMe(Host script, float time, Progress lerpAction, Action completion) {
    return lerpMe(script, time, instance()->easeInEaseOut, std::move(lerpAction), std::move(completion));
}

RoutineHandle AnimationHelper::lerpMe(Host script, float time, Progress lerpAction) {
    return lerpMe(script, time, instance()->linear, std::move(lerpAction));
}

RoutineHandle AnimationHelper::lerpMe(float time, Progress lerpAction, Action completion) {
    return lerpMe(nullptr, time, std::move(lerpAction), std::move(completion));
}

RoutineHandle AnimationHelper::playOnNextFrame(Host script, Action completion) {
    return playAfterFrames(script, 1, std::move(completion));
}

RoutineHandle AnimationHelper::playAfterFrames(Host script, int frameCount, Action completion) {
    return startIfActive(script, completeAfter(engine::nextFrame(), frameCount, std::move(completion)));
}

RoutineHandle AnimationHelper::playWhenTrue(Host script, Condition isTrueCheck, Action completion) {
    return startIfActive(script,
                         completeAfter(engine::until(std::move(isTrueCheck)), 1, std::move(completion)));
}

RoutineHandle AnimationHelper::playWhenFalse(Host script, Condition waitWhile, Action completion) {
    return playWhenTrue(script, std::not_fn(std::move(waitWhile)), std::move(completion));
}

RoutineHandle AnimationHelper::playAfterDelay(Host script, float delay, Action completion) {
    // The script is not looked at on this path, and the returned handle is empty. A longer delay
    // needs a script that exists.
    if (delay <= shortestDelay) {
        completion();
        return {};
    }
    return script->start(completeAfter(engine::seconds(delay), 1, std::move(completion)));
}

void AnimationHelper::executeOnMainThread(Action action) {
    // Only looks the queue up, since this may be another thread. Without a queue the action is
    // dropped and an error is logged.
    if (auto* queue = engine::existingService<MainThreadQueue>()) {
        queue->add(std::move(action));
    } else {
        ZDebug::LogError("[AnimationHelper] There is no helper to run an action on the main thread");
    }
}

void AnimationHelper::registerSelf() {
    SingletonBehaviour::registerSelf();
    // Only the main thread may make a service, so the queue has to exist before another thread asks for it.
    engine::service<MainThreadQueue>();
}

void AnimationHelper::onFrame() {
    // An action queued by one that runs here can still run in this frame, if the limit allows it.
    for (int taken = 0; taken < mainThreadActionsPerFrame; ++taken) {
        const std::optional<Action> action = engine::service<MainThreadQueue>().take();
        if (!action) {
            return;
        }
        if (*action) {
            (*action)();
        }
    }
}
