/*
 * Builds every schedule on the engine's tweens, in two ways. Callbacks with a known time become a
 * sequence or a looping timer, while those that wait for a condition or a random moment are polled
 * through `everyUpdate`. That timer runs for ever, so either the check kills it or the caller has
 * to. `DoWhile` combines the others: it pauses its own timer and has a separate `DoWhen` and
 * `DoIn` resume it. `DoWhen`, `DoUntil` and `DoAfterFrames` return an empty tween when there is
 * nothing to wait for.
 */
#include "ui_framework/sequencer/PulsiraSequencer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TypeName.h"
#include "engine/tween/Tweens.h"
#include "ui_framework/sequencer/PulsiraToolbox.h"

#include <cmath>
#include <utility>

using engine::Action;
using engine::Tween;

namespace Corvane::Pulsira::PulsiraSequencer {
namespace {

/// How long after an attempt a success ends the retries.
constexpr double retryMarkerSeconds = 0.01;

void runIfGiven(const Action& action) {
    if (action) {
        action();
    }
}

/// Calls `check` with the schedule's own handle at every update, until that is killed.
template <class Check>
Tween everyUpdate(Check check) {
    const Tween timer = engine::tween::timer(engine::tween::forever);
    return timer.onUpdate([timer, check = std::move(check)]() mutable { check(timer); });
}

std::string nameOf(const auto& function) {
    return engine::fullTypeName(function.target_type());
}

void restUntilUnlocked(const Tween& timer, const Condition& locker, float waitTimeAfterLock,
                       Action onResume) {
    // A paused timer cannot poll for its own unlocking, so a separate `DoWhen` watches the locker.
    timer.pause();
    // Once the schedule has ended, whatever the locker looks at may be gone.
    DoWhen([=] { return !timer || !locker(); },
           [=] {
               DoIn(waitTimeAfterLock, [=] {
                   timer.resume();
                   onResume();
               });
           });
}

} // namespace

// Both times are clamped on their own, so a negative one never shortens the other: a `time` of 2
// with a `delay` of -1 waits 2 seconds, not 1.
Tween DoIn(float time, Action action, float delay, bool unscaled) {
    return engine::tween::sequence()
        .interval(std::max(delay, 0.0f) + std::max(time, 0.0f))
        .call(std::move(action))
        .realTime(unscaled);
}

Tween DoAfterFrames(int frames, Action callback) {
    if (frames <= 0) {
        runIfGiven(callback);
        return {};
    }
    return engine::tween::after(frames, std::move(callback));
}

Tween DoChained(const std::vector<ChainStep>& steps) {
    const engine::Sequence chain = engine::tween::sequence();
    for (const ChainStep& step : steps) {
        // Delays add up along the chain: steps with delays of 1 and 2 run after 1 and 3 seconds.
        chain.interval(step.delay).call(step.action);
    }
    return chain;
}

Tween DoWhen(Condition condition, Action callback) {
    if (condition()) {
        runIfGiven(callback);
        return {};
    }
    return everyUpdate([=](const Tween& timer) {
        if (condition()) {
            // Exceptions are dealt with here so that the `kill` below is still reached; otherwise
            // the callback would run again at the next update.
            engine::log::exceptionsOf("a DoWhen callback", [&] { runIfGiven(callback); });
            timer.kill();
        }
    });
}

Tween DoWhenever(Condition condition, Action callback) {
    const Tween watcher = everyUpdate([=, held = false](const Tween&) mutable {
        // Stores the new result and yields the old one, evaluating the condition once per update.
        // Results of false, true, true, false, true run the callback at the second and fifth
        // update; a condition that holds at the first update counts as a turn too.
        const bool heldBefore = std::exchange(held, condition());
        if (held && !heldBefore) {
            runIfGiven(callback);
        }
    });
    return watcher.realTime();
}

Tween DoUntil(Condition condition, Action callback) {
    if (condition()) {
        return {};
    }
    return everyUpdate([=](const Tween& timer) {
        if (condition()) {
            // Ending the schedule does not skip the callback below: if the condition first holds
            // at the third update, the callback runs three times.
            timer.kill();
        }
        runIfGiven(callback);
    });
}

Tween DoWhile(Condition condition, Action callback, float waitTimeAfterLock, Condition locker,
              bool debugSteps) {
    const Action logResume = [=] {
        if (debugSteps) {
            engine::log::info("DoWhile has unlocked for callback: {} and will execute again!",
                              nameOf(callback));
        }
    };
    return everyUpdate([=](const Tween& timer) {
        // A false condition only skips this update; the schedule goes on polling until it is
        // killed.
        if (!condition()) {
            return;
        }
        if (debugSteps) {
            engine::log::info("DoWhile condition is true for callback: {}", nameOf(callback));
        }
        runIfGiven(callback);
        if (debugSteps) {
            engine::log::info("DoWhile paused for callback: {} and waiting for locker {}", nameOf(callback),
                              nameOf(locker));
        }
        restUntilUnlocked(timer, locker, waitTimeAfterLock, logResume);
    });
}

Tween DoEveryInterval(float interval, Action callback, bool unscaled) {
    return engine::tween::timer(interval)
        .onLoop(std::move(callback))
        .loops(Tween::endless)
        .realTime(unscaled);
}

Tween DoEveryIntervalFor(float duration, float frequency, Action action) {
    // Rounds up so that the whole duration is covered: 5 seconds at a frequency of 2 give 2.5,
    // hence 3 loops.
    const double count = std::ceil(duration / frequency);
    // A frequency of 0 gives infinity or NaN, which fail this test and loop endlessly; converting
    // them to `int` would be undefined.
    const bool isCountable = count >= 0 && count <= std::numeric_limits<int>::max();
    return DoEveryInterval(frequency, std::move(action), false)
        .loops(isCountable ? static_cast<int>(count) : Tween::endless);
}

Tween DoRandomly(float minDelay, float maxDelay, Action callback, float totalDuration) {
    double next = engine::random::range(minDelay, maxDelay);
    return everyUpdate([=](const Tween& timer) mutable {
        // The limit is tested first, so a callback that falls due in the same update as the end is
        // dropped.
        if (totalDuration > 0 && timer.elapsed() >= totalDuration) {
            timer.kill();
        } else if (timer.elapsed() >= next) {
            // Counts from now and not from the missed moment, so a slow frame causes no burst of
            // calls.
            next = timer.elapsed() + engine::random::range(minDelay, maxDelay);
            runIfGiven(callback);
        }
    });
}

Tween DoRetries(Condition tryAction, int maxRetries, float delayBetweenAttempts, Action onSuccess,
                Action onFailure) {
    const engine::Sequence attempts = engine::tween::sequence();
    const auto succeeded = std::make_shared<bool>(false);
    // Shared, so that a `tryAction` that counts in its captures keeps counting.
    const auto sharedTry = std::make_shared<Condition>(std::move(tryAction));
    // The attempt stands left of `||` so that it always runs, and a later failure cannot erase an
    // earlier success.
    const Action attempt = [=] {
        *succeeded = (*sharedTry)() || *succeeded;
        if (*succeeded) {
            runIfGiven(onSuccess);
        }
    };
    const Action stopAfterSuccess = [=] {
        if (*succeeded) {
            attempts.complete();
        }
    };
    for (int index = 0; index < maxRetries; ++index) {
        const double moment = static_cast<double>(delayBetweenAttempts) * index;
        // With a delay of 0.5, attempts fall at 0, 0.5 and 1 seconds and their checks at 0.01,
        // 0.51 and 1.01. A success at 0 thus completes the sequence before the second attempt.
        attempts.callAt(moment, attempt).callAt(moment + retryMarkerSeconds, stopAfterSuccess);
    }
    return attempts.onComplete([=] {
        // Completion also follows a success that ended the sequence early, so the result has to be
        // tested before reporting failure.
        if (!*succeeded) {
            runIfGiven(onFailure);
        }
    });
}

void DoActionWithCooldown(const Action& action, float time, std::string_view key, bool unscaled) {
    // The check comes before the test for an empty action, so `IsOnCooldown` is asked even when
    // there is nothing to run.
    if (!PulsiraToolbox::IsOnCooldown(time, key, unscaled)) {
        runIfGiven(action);
    }
}

} // namespace Corvane::Pulsira::PulsiraSequencer
