#include "app/FramePacer.h"

#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::time::stepSeconds;

FramePacer::FramePacer(const platform::Clock& clock, std::function<void(platform::TimeSpan)> sleep)
    : clock(clock), sleep(std::move(sleep)), lastFrame(clock.monotonic()) {}

FramePacer::Frame FramePacer::waitForFrame() {
    if (const double early = stepSeconds - owedSeconds - secondsSinceLastFrame(); early > 0) {
        sleep(platform::TimeSpan::fromSeconds(early));
    }
    const platform::TimeSpan now = clock.monotonic();
    const double elapsed = (now - std::exchange(lastFrame, now)).totalSeconds();

    const int mostSteps = std::exchange(resumed, false) ? 1 : mostStepsInAFrame;
    const int dueSteps = stepsFor(elapsed);
    const int steps = std::min(dueSteps, mostSteps);
    owedSeconds = steps < dueSteps ? 0 : owedSeconds + elapsed - steps * stepSeconds;
    return {.steps = steps, .realSecondsEach = elapsed / steps};
}

int FramePacer::stepsFor(double elapsed) const {
    // A step beyond what this frame's length explains waits until it is clearly due. Taken at the first
    // chance, it would leave the next frame short, and the count would flicker with every jitter of the
    // clock.
    constexpr double clearMargin = 0.25;
    const double owed = (owedSeconds + elapsed) / stepSeconds;
    const double explained = std::min(std::floor(owed), std::round(elapsed / stepSeconds));
    const double steps = std::max(explained, std::floor(owed - clearMargin));
    return static_cast<int>(std::clamp(steps, 1.0, mostStepsInAFrame + 1.0));
}
