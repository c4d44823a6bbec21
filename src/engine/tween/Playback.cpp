/*
 * Runs one clock through a delay and then through passes of equal length. `advanceTo` plays
 * forward, closing each pass it crosses and firing callbacks, while `jumpTo` only shows a moment
 * and leaves the clock and the pass count alone. Both go through `beginOnce`, so `begin` has run
 * before anything is shown.
 */
#include "engine/tween/Playback.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// An endless loop shorter than this gets one pass an update, since it could never catch up.
constexpr double shortestEndlessPass = 1e-4;

} // namespace

double Playback::totalSeconds() const {
    return settings.passes < 0 ? std::numeric_limits<double>::infinity()
                               : settings.delay + duration * settings.passes;
}

bool Playback::isCancelled() const {
    return killed || (parent && !parent->isActive()) ||
           std::ranges::any_of(settings.owners, [](const auto& owner) { return !owner; });
}

float Playback::amountAt(double seconds, std::int64_t pass) const {
    const double progress = seconds >= duration ? 1 : seconds / duration;
    return eased(settings.ease, static_cast<float>(runsBackwards(pass) ? 1 - progress : progress));
}

void Playback::advanceTo(double seconds) {
    clock = seconds;
    if (!isActive() || !time::hasReached(clock, settings.delay)) {
        return;
    }
    if (!begun) {
        // Comes before `begin`, so what this callback changes is in place when start values are
        // read.
        run(settings.onStart);
    }
    beginOnce();
    // One step may cross several passes: with 3 passes of 1 second, an elapsed 2.5 finishes two
    // and then shows 0.5 into the third.
    while (isActive() && time::hasReached(elapsed(), passStart + duration)) {
        finishPass();
        if (settings.passes < 0 && duration < shortestEndlessPass) {
            return;
        }
    }
    if (isActive()) {
        show(std::max(elapsed() - passStart, 0.0), passesDone, true);
        run(settings.onUpdate);
    }
}

void Playback::finishPass() {
    show(duration, passesDone, true);
    const bool isLast = passesDone + 1 == settings.passes;
    if (isLast) {
        run(settings.onUpdate);
    }
    run(settings.onLoop);
    if (!isActive()) {
        return;
    }
    if (isLast) {
        finish();
    } else {
        ++passesDone;
        passStart += duration;
        prepareNextPass();
    }
}

void Playback::complete() {
    if (!isActive()) {
        return;
    }
    if (settings.passes < 0) {
        kill();
        return;
    }
    jumpTo(totalSeconds());
    finish();
}

void Playback::finish() {
    // Set before the callback, so the tween already reads as ended inside it and a nested
    // `complete` does nothing.
    finished = true;
    if (settings.onComplete) {
        log::exceptionsOf("a tween's completion", settings.onComplete);
    }
}

void Playback::jumpTo(double seconds) {
    beginOnce();
    if (isCancelled()) {
        return;
    }
    if (time::hasReached(seconds, totalSeconds())) {
        // The last pass decides which end is shown: two Yoyo passes finish on pass 1, back at the
        // start.
        show(duration, std::max(settings.passes - 1, 0), false);
    } else if (const double played = seconds - settings.delay; played <= 0 || duration <= 0) {
        show(0, 0, false);
    } else {
        show(std::fmod(played, duration), static_cast<std::int64_t>(played / duration), false);
    }
}

void Playback::rewind() {
    // `begun` stays set, so looping a sequence does not repeat `onStart` or plan the motion again.
    clock = 0;
    passStart = 0;
    passesDone = 0;
    finished = false;
    prepareNextPass();
}

void Playback::beginOnce() {
    if (!isCancelled() && !std::exchange(begun, true)) {
        begin();
    }
}

void Playback::run(const Action& callback) const {
    if (callback && isActive()) {
        log::exceptionsOf("a tween's callback", callback);
    }
}

} // namespace engine
