#pragma once

#include "engine/tween/Tween.h"

#include <string_view>

/// Schedules callbacks. Each schedule is one tween: `kill` cancels it, and `ownedBy(*this)` ends it with its
/// owner, which a callback that captures `this` needs. Unless `unscaled`, it stands still with game time.
namespace Corvane::Pulsira::PulsiraSequencer {

using Condition = std::function<bool()>;

struct ChainStep {
    /// Seconds after the step before.
    float delay = 0;
    engine::Action action;
};

/// Once, after `delay` plus `time` seconds; never inside the call.
engine::Tween DoIn(float time, engine::Action action, float delay = 0, bool unscaled = true);
/// Despite the name, `frames` counts seconds; callers are tuned to that. With none it runs inside the call.
engine::Tween DoAfterFrames(int frames, engine::Action callback);
engine::Tween DoChained(const std::vector<ChainStep>& steps);

/// Once, as soon as the condition holds: inside the call if it does already.
engine::Tween DoWhen(Condition condition, engine::Action callback);
/// Each time the condition turns true, also while game time stands still.
engine::Tween DoWhenever(Condition condition, engine::Action callback);
/// Every frame up to and including the first in which the condition holds; never, if it does already.
engine::Tween DoUntil(Condition condition, engine::Action callback);
/// Whenever the condition holds. After each call it rests until `locker` is false, and then for
/// `waitTimeAfterLock` real seconds.
engine::Tween DoWhile(Condition condition, engine::Action callback, float waitTimeAfterLock, Condition locker,
                      bool debugSteps = false);

engine::Tween DoEveryInterval(float interval, engine::Action callback, bool unscaled = true);
/// Every `frequency` seconds of game time, until `duration` is covered.
engine::Tween DoEveryIntervalFor(float duration, float frequency, engine::Action action);
/// At random intervals; for ever unless `totalDuration` is above 0.
engine::Tween DoRandomly(float minDelay, float maxDelay, engine::Action callback, float totalDuration = 0);

/// Tries up to `maxRetries` times in all, the first time at the next update.
engine::Tween DoRetries(Condition tryAction, int maxRetries, float delayBetweenAttempts,
                        engine::Action onSuccess = {}, engine::Action onFailure = {});

/// Runs `action` at once, unless the cooldown of `key` is running.
void DoActionWithCooldown(const engine::Action& action, float time, std::string_view key,
                          bool unscaled = false);

} // namespace Corvane::Pulsira::PulsiraSequencer
