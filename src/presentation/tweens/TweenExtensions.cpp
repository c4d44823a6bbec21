/*
 * Builds small helpers on the tween engine: endless timers that poll or repeat, and changes of
 * colour or opacity. Killing the tween that ScheduleCallback or KeepDoing returns is how a caller
 * ends them early.
 */
#include "presentation/tweens/TweenExtensions.h"

#include "engine/render/VectorImage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using engine::Tween;
namespace tween = engine::tween;

Tween TweenExtensions::ScheduleCallback(Condition condition, engine::Action callback, bool debug,
                                        float ticks) {
    // A condition that already holds runs the callback before this returns, and the caller gets an
    // empty tween.
    if (condition()) {
        if (callback) {
            callback();
        }
        return {};
    }
    const Tween poller = tween::timer(tween::forever);
    // Shared, since the tween may call a copy of its callback.
    const auto waited = std::make_shared<double>(0);
    return poller.onUpdate([=] {
        *waited += engine::time::delta();
        // The overshoot is dropped by the reset below: with ticks at 0.5 and frames of 0.2 seconds
        // a check comes every 0.6 seconds.
        if (!engine::time::hasReached(*waited, ticks)) {
            return;
        }
        *waited = 0;
        if (debug) {
            engine::log::info("Waiting on predicate!");
        }
        if (condition()) {
            // Ended first, so the condition is not polled again and the callback finds the wait
            // already over.
            poller.kill();
            if (callback) {
                callback();
            }
        }
    });
}

Tween TweenExtensions::KeepDoing(engine::Action callback) {
    return tween::timer(tween::forever).onUpdate(std::move(callback));
}

TweenExtensions::Condition TweenExtensions::CountTo(float seconds, bool unscaled) {
    // The timer starts when CountTo is called, not at the first check of the condition.
    return [count = tween::timer(seconds).realTime(unscaled)] { return !count.isActive(); };
}

Tween TweenExtensionMethods::FadeTween(engine::VectorImage& target, float endValue, float duration) {
    return tween::fade(target, endValue, duration);
}

Tween TweenExtensionMethods::FadeTween(engine::Graphic& target, float endValue, float duration) {
    return tween::fade(target, endValue, duration);
}

Tween TweenExtensionMethods::FlashTween(engine::Graphic& image, engine::Color bounceValue, float duration) {
    // The returned tween covers only the way to bounceValue; the way back starts on its
    // completion. A duration of 0.4 gives 0.2 each way.
    return tween::tint(image, bounceValue, duration / 2)
        .onComplete(
            [&image, original = image.color(), duration] { tween::tint(image, original, duration / 2); });
}

Tween TweenExtensionMethods::BounceColorTween(engine::Graphic& image, engine::Color targetColor,
                                              float duration) {
    // Here duration counts for each way, so 0.4 takes 0.8 in all, and the returned tween covers
    // both.
    return tween::tint(image, targetColor, duration).loops(2, engine::Loop::Yoyo);
}
