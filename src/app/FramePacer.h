#pragma once

#include "platform/time/Clock.h"

#include <functional>

/// Holds the game to sixty steps a second, whatever the display does.
///
/// It sleeps until a step is due, so no frame is drawn without one. A display that does the waiting by itself
/// then gets one step a frame, and a slow one gets several.
class FramePacer {
public:
    static constexpr int mostStepsInAFrame = 5;

    /// The steps to run before drawing. Together they cover all the real time since the last frame.
    struct Frame {
        int steps = 1;
        double realSecondsEach = 0;
    };

    FramePacer(const platform::Clock& clock, std::function<void(platform::TimeSpan)> sleep);

    Frame waitForFrame();

    /// After a pause: the next frame has one step, however long ago the last one was.
    void resume() { resumed = true; }

private:
    double secondsSinceLastFrame() const { return (clock.monotonic() - lastFrame).totalSeconds(); }
    int stepsFor(double elapsed) const;

    const platform::Clock& clock;
    std::function<void(platform::TimeSpan)> sleep;
    platform::TimeSpan lastFrame;
    /// Real time that no step has covered yet.
    double owedSeconds = 0;
    bool resumed = false;
};
